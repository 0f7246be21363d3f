#pragma once
// The reduced garage: an instant switch between the showroom bicycles, the buy control for a
// locked one, and the showroom camera switched on while the garage is shown. No stat bars and no
// upgrades. Entering it with a locked bicycle selected selects the first one.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class GameObject;
class MainMenuManager;
class OrbitCameraMenu;
class Text;
struct PlayerDataSerializeable;

class VehicleMenuManagerOffRoad : public Component {
public:
    // Scene settings.
    ObjectRef<MainMenuManager> menuManger;
    ObjectRef<GameObject> carLock;
    ObjectRef<Text> BuyPrice;
    std::vector<ObjectRef<GameObject>> GarageCars; // vehicle n is entry n - 1
    ObjectRef<GameObject> BuyButton;
    ObjectRef<OrbitCameraMenu> garageOrbitCamera;

    // State.
    PlayerDataSerializeable* playerData = nullptr;
    bool isMoveAble = true;
    int currentCar = 1, previousCar = 1;
    int maxCars = 5;
    static constexpr int minCars = 1;
    static constexpr float kNextLockSeconds = 0.25f, kPreviousLockSeconds = 0.2f;
    static constexpr float kShownLift = 0.2f; // m, each time a bicycle is shown

    void loadNextCar();
    void loadPreviousCar();
    void makeMoveAble();
    void refreshContent();
    void Unlock();
    void ShowRewardedAdd();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void browse(int step, float lockSeconds);
    void show(int vehicle);
};

} // namespace vd
