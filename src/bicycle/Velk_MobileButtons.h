#pragma once
// The touch-control bridge: gas, brake, left and right buttons, the on-screen steering wheel and
// tilt steering, laid out by the player's control scheme and written into the hub while in use.
#include "bicycle/HubControl.h"
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitCarController.h"
#include "platform/services/CarKitSteeringWheel.h"
#include "platform/services/CarKitTouchButton.h"

#include <glm/vec3.hpp>
#include <vector>

namespace vd {

class Velk_MobileButtons : public Component {
public:
    static inline ObjectRef<Velk_MobileButtons> instance;

    // Scene-set.
    ObjectRef<CarKitTouchButton> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
    ObjectRef<CarKitSteeringWheel> steeringWheel;
    ObjectRef<GameObject> gearButton;     // hidden with the other controls; feeds nothing
    ObjectRef<GameObject> CameraSwitcher; // shown by the start sequence
    ObjectRef<controlHub> outsideControls;
    bool isHandBreakByGameOver = false;   // holds the handbrake value at 1

    // The touch throttle tops out here, below the bicycle's strongest-pedalling threshold.
    static constexpr float kGasScale = 0.675f;
    static constexpr float kBrakeThreshold = 0.1f; // a brake value above this counts as held

    // Values read this frame.
    float gasInput = 0.0f, brakeInput = 0.0f, leftInput = 0.0f, rightInput = 0.0f;
    float steeringWheelInput = 0.0f, handbrakeInput = 0.0f, NOSInput = 1.0f, gyroInput = 0.0f;
    glm::vec3 orgBrakeButtonPos{0.0f}; // brake button's place as laid out (its anchored position, canvas units)
    std::vector<ObjectRef<CarKitCarController>> carControllers; // kept, not used

    // Button bindings.
    void disableControlles();
    void enableControlles();
    void ChangeController(int index); // 0 buttons, 1 tilt, 2 steering wheel
    void ChangeCamera();

    // The button's current value; 0 when it is not assigned.
    static float GetInput(const ObjectRef<CarKitTouchButton>& button);
    void GetVehicles();

protected:
    void start() override;
    void update() override;

private:
    void layOutControls();
    void putBrakeButtonBack();
    void moveBrakeButtonOnto(const Component& other);

    HubControl<float> throttle_, steer_;
    HubControl<bool> brake_;
};

} // namespace vd
