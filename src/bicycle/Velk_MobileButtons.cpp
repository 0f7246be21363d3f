/*
 * Reads the on-screen controls and the tilt each frame and passes them to the bicycle's hub.
 * update() first lays the controls out for the scheme in CarKitSettings, then samples them into
 * the public input fields, and last writes throttle, brake and steer to the hub through three
 * HubControl members. The settings are shared state: layOutControls() also clears the tilt flag
 * when both steering flags are set. start() records the brake button's place before the first
 * layout can move it.
 */
#include "bicycle/Velk_MobileButtons.h"

#include "platform/input/Input.h"
#include "platform/services/CarKitCamera.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vd {
namespace {

// An unassigned widget counts as not hidden, so layOutControls() doesn't mistake its absence for a
// change of scheme.
bool hidden(const Component* widget) { return widget && !widget->gameObject().activeSelf(); }

// The two overloads let setShown() take widgets and plain objects such as gearButton in one call.
GameObject* objectOf(Component* widget) { return widget ? &widget->gameObject() : nullptr; }
GameObject* objectOf(GameObject* object) { return object; }

// Shows or hides each control; unassigned ones are skipped.
template <typename... Widgets> void setShown(bool show, Widgets*... widgets) {
    for (GameObject* object : {objectOf(widgets)...})
        if (object) object->setActive(show);
}

RectTransform* rectOf(const Component* widget) { return widget ? widget->gameObject().getComponent<RectTransform>() : nullptr; }

glm::vec2 pivotOnScreen(const RectTransform& rect) {
    const UiRect box = rect.screenRect();
    // A box from (100, 50) sized 80 by 40 with its pivot at (0.5, 0.5) gives (140, 70).
    return box.min + box.size() * rect.pivot;
}

} // namespace

void Velk_MobileButtons::start() {
    instance = this;
    CarKitSettings::get().controllerType = CarKitControllerType::Mobile;
    if (const RectTransform* brake = rectOf(brakeButton.get())) orgBrakeButtonPos = glm::vec3(brake->anchoredPosition, 0.0f);
    GetVehicles();
}

void Velk_MobileButtons::GetVehicles() {
    // Cleared first, so a repeated call doesn't list a car twice.
    carControllers.clear();
    for (CarKitCarController* car : GameObject::findObjectsOfType<CarKitCarController>()) carControllers.emplace_back(car);
}

float Velk_MobileButtons::GetInput(const ObjectRef<CarKitTouchButton>& button) { return button ? button->input() : 0.0f; }

void Velk_MobileButtons::putBrakeButtonBack() {
    if (RectTransform* brake = rectOf(brakeButton.get())) brake->anchoredPosition = glm::vec2(orgBrakeButtonPos);
}

void Velk_MobileButtons::moveBrakeButtonOnto(const Component& other) {
    RectTransform* brake = rectOf(brakeButton.get());
    const RectTransform* target = rectOf(&other);
    if (!brake || !target) return;
    const Canvas* canvas = brake->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Dividing by the scale turns screen distance into canvas units: 200 px at scale 2 moves the
    // button by 100. Once the two pivots coincide the difference is zero, so repeating this each
    // frame leaves the button where it is.
    brake->anchoredPosition += (pivotOnScreen(*target) - pivotOnScreen(*brake)) / scale;
}

void Velk_MobileButtons::layOutControls() {
    CarKitSettings& kit = CarKitSettings::get();
    if (kit.useSteeringWheel) {
        // The wheel wins when both flags are set: clearing tilt here keeps the next block from
        // running in this pass.
        kit.useTiltSteering = false;
        // A wheel that is still hidden marks the switch to this scheme, so the brake button is put
        // back then and not on each frame.
        if (hidden(steeringWheel.get())) {
            setShown(true, steeringWheel.get());
            putBrakeButtonBack();
        }
        setShown(false, leftButton.get(), rightButton.get());
    }
    if (kit.useTiltSteering) {
        kit.useSteeringWheel = false;
        // The left button's place is free without steering buttons: the brake takes it.
        if (leftButton) moveBrakeButtonOnto(*leftButton);
        setShown(false, steeringWheel.get(), leftButton.get(), rightButton.get());
    }
    if (!kit.useSteeringWheel && !kit.useTiltSteering) {
        setShown(false, steeringWheel.get());
        if (hidden(leftButton.get())) {
            putBrakeButtonBack();
            setShown(true, leftButton.get());
        }
        setShown(true, rightButton.get());
    }
}

void Velk_MobileButtons::update() {
    layOutControls();

    const CarKitSettings& kit = CarKitSettings::get();
    gasInput = GetInput(gasButton);
    brakeInput = GetInput(brakeButton);
    leftInput = GetInput(leftButton);
    rightInput = GetInput(rightButton);
    if (steeringWheel) steeringWheelInput = steeringWheel->input();
    gyroInput = kit.useTiltSteering ? Input::acceleration().x * kit.tiltSensitivity : 0.0f;
    handbrakeInput = isHandBreakByGameOver || Input::getKey(kit.handbrakeKey) ? 1.0f : 0.0f;

    controlHub* hub = outsideControls.get();
    // The input fields above are refreshed even without a hub; only the writes are skipped.
    if (!hub) return;
    // Each control is written only while a touch uses it (and once as it lets go), so the keys
    // and the gamepad drive the same hub while the buttons rest. While the brake is held the
    // bicycle decides between braking and reversing and writes the throttle itself.
    const bool braking = brakeInput > kBrakeThreshold;
    brake_.write(hub->isBraking, braking);
    // A gas input of 1 writes 0.675, short of the 0.9 above which bicycle_code::pedal() gives its
    // strongest push.
    if (braking) throttle_.keep();
    else throttle_.write(hub->Vertical, gasInput * kGasScale);
    // Buttons, wheel and tilt add up unclamped; the bicycle limits the steer angle by speed.
    steer_.write(hub->Horizontal, (rightInput - leftInput) + steeringWheelInput + gyroInput);
}

void Velk_MobileButtons::disableControlles() {
    setShown(false, gasButton.get(), leftButton.get(), rightButton.get(), brakeButton.get(), steeringWheel.get(),
             handbrakeButton.get(), NOSButton.get(), gearButton.get());
}

void Velk_MobileButtons::enableControlles() {
    // Shows every steering control at once; the next layOutControls() hides those the current
    // scheme doesn't use.
    setShown(true, gasButton.get(), leftButton.get(), rightButton.get(), brakeButton.get(), steeringWheel.get());
    setShown(false, NOSButton.get());
}

void Velk_MobileButtons::ChangeController(int index) { CarKitSettings::get().applyControlScheme(index); }

void Velk_MobileButtons::ChangeCamera() {
    if (auto* rig = GameObject::findObjectOfType<CarKitCamera>()) rig->changeCamera();
}

} // namespace vd
