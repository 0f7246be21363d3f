#pragma once
// The full garage: browse the five bicycles (the outgoing one drives off the stage before the
// next rolls in), see their four ratings as bars, buy a locked bicycle with gold, buy upgrades
// with cash, or ask for a coin video.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <glm/vec3.hpp>
#include <vector>

namespace vd {

class GameObject;
class Image;
class MainMenuManager;
class Text;
struct PlayerDataSerializeable;

class VehicleMenuManager : public Component {
public:
    // Where a bicycle that has driven off is parked again, hidden.
    static constexpr glm::vec3 kShowroomPosition{-24.36f, 1.51f, 13.45f};

    // Scene settings.
    std::vector<ObjectRef<GameObject>> GarageCars; // vehicle n is entry n - 1
    ObjectRef<MainMenuManager> menuManger;
    ObjectRef<GameObject> carLock;
    ObjectRef<GameObject> target; // the outgoing bicycle drives toward it
    float speed = 6.0f;           // m/s, drive-off
    ObjectRef<GameObject> BuyButton, UpgradeButton, FullyUpgradedButton;
    ObjectRef<Text> BuyPrice, UpgradePrice;
    std::vector<ObjectRef<Image>> SpeedBars, AccBars, CtrlBars, N2oBars;
    ObjectRef<GameObject> back;

    // State.
    bool move = false;
    int currentCar = 1, previousCar = 1;
    bool isMoveAble = true;
    bool isReset = false;
    PlayerDataSerializeable* playerData = nullptr;

    static constexpr int minCars = 1;
    static constexpr int maxCars = 5;
    // The rating at which a bar is full.
    static inline float MAX_SPEED = 220.0f, MAX_ACC = 50.0f, MAX_CTRL = 100.0f, MAX_N2O = 100.0f;
    static constexpr float kBrowseLockSeconds = 1.5f;

    void loadNextCar();
    void loadPreviousCar();
    void makeMoveAble();
    void refreshContent();
    void Unlock();
    void upgrade();
    void ShowRewardedAdd(); // a coin video

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void browse(int step);
    void bringIn(int vehicle);
};

} // namespace vd
