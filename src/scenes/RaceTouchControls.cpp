#include "scenes/RaceTouchControls.h"

#include "bicycle/Velk_MobileButtons.h"
#include "bicycle/mobileControls.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/CarKitSteeringWheel.h"
#include "platform/services/CarKitTouchButton.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

namespace vd {
namespace {

// A round touch button, dark enough to stand out on a bright meadow, showing the arrow turned
// `degrees` anticlockwise from pointing up.
CarKitTouchButton& arrowButton(Transform& parent, const char* name, const UiPlace& place, float degrees) {
    CarKitTouchButton& button = ui::touchButton(parent, name, place, SpriteArt::circle(), rgb(0x16202E, 0.45f));
    Image& arrow = ui::image(button.transform(), "Arrow", {{0.5f, 0.5f}, place.size * 0.62f, {}}, rgb(0xFFFFFF, 0.85f), SpriteArt::arrow());
    arrow.raycastTarget = false;
    arrow.transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    return button;
}

// A round labelled button of the joystick panel; the panel reads it by its name.
void panelButton(Transform& panel, const char* name, const UiPlace& place, const char* label) {
    Image& disc = ui::image(panel, name, place, rgb(0x16202E, 0.6f), SpriteArt::circle());
    ui::text(disc.transform(), "Label", UiPlace::fill(), label, 26.0f, ui::kText);
}

bool seen = false;

// Keys and the gamepad alone never need the on-screen controls: they show at the first touch
// that no HUD button takes.
class TouchReveal : public Component {
public:
    ObjectRef<GameObject> pad;

protected:
    void start() override { show(); }
    void update() override {
        if (seen) return;
        for (const Touch& touch : Input::touches()) {
            if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) continue;
            const Graphic* hit = UiLayout::hitTest(touch.position);
            if (hit && UiLayout::handlerFor(const_cast<Graphic&>(*hit))) continue; // a press on a button
            seen = true;
        }
        show();
    }

private:
    void show() {
        if (pad && pad->activeSelf() != seen) pad->setActive(seen);
    }
};

} // namespace

bool touchControlsSeen() { return seen; }
void setTouchControlsSeen(bool wasSeen) { seen = wasSeen; }

Velk_MobileButtons& buildTouchControls(Transform& canvas, controlHub& hub) {
    GameObject& controls = ui::group(canvas, "TouchControls");
    GameObject& pad = ui::group(controls.transform(), "Pad");
    controls.addComponent<TouchReveal>().pad = &pad;
    Transform& t = pad.transform();
    CarKitTouchButton& gas = arrowButton(t, "Gas", {{1, 0}, {150, 150}, {-110, 120}}, 0.0f);
    CarKitTouchButton& brake = arrowButton(t, "Brake", {{1, 0}, {120, 120}, {-270, 95}}, 180.0f);
    CarKitTouchButton& left = arrowButton(t, "Left", {{0, 0}, {130, 130}, {100, 105}}, 90.0f);
    CarKitTouchButton& right = arrowButton(t, "Right", {{0, 0}, {130, 130}, {250, 105}}, -90.0f);
    CarKitSteeringWheel& wheel = ui::steeringWheel(t, "SteeringWheel", {{0, 0}, {230, 230}, {170, 165}});
    wheel.gameObject().setActive(false); // the wheel scheme shows it

    // The joystick panel carries only its buttons here: the rear skid brake and standing up.
    GameObject& panel = ui::group(t, "Joysticks");
    panelButton(panel.transform(), "Button_X", {{1, 0}, {84, 84}, {-410, 80}}, "X");
    panelButton(panel.transform(), "Button_R", {{1, 0}, {84, 84}, {-270, 225}}, "R");
    panel.addComponent<mobileControls>();

    // After its controls, so it reads this frame's button values.
    auto& bridge = controls.addComponent<Velk_MobileButtons>();
    bridge.gasButton = &gas;
    bridge.brakeButton = &brake;
    bridge.leftButton = &left;
    bridge.rightButton = &right;
    bridge.steeringWheel = &wheel;
    bridge.outsideControls = &hub;
    return bridge;
}

} // namespace vd
