#pragma once
// Builds the common widgets with the game's look, for the scene authors: a canvas, boxes,
// labels, buttons with a label, toggles with a check, sliders with a fill and a handle.
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace vd {

class CarKitSteeringWheel;
class CarKitTouchButton;
class GameObject;
class Transform;

// Where a widget sits in its parent (canvas units): anchored at one point, or stretched.
struct UiPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 size{200.0f, 60.0f};
    glm::vec2 offset{0.0f};
    bool stretch = false; // fill the parent instead (size and offset ignored)
    static UiPlace fill() { return {{0.5f, 0.5f}, {0, 0}, {0, 0}, true}; }
};

namespace ui {

inline const Color kPanel = rgb(0x16202E, 0.88f);
inline const Color kAccent = rgb(0xF5A623);
inline const Color kButton = rgb(0x2E86DE);
inline const Color kText = rgb(0xFFFFFF);

GameObject& canvas(const std::string& name, int sortingOrder = 0);
// An empty element (a group to show or hide together).
GameObject& group(Transform& parent, const std::string& name, const UiPlace& place = UiPlace::fill());
Image& image(Transform& parent, const std::string& name, const UiPlace& place, Color color, SpritePtr sprite = nullptr);
Text& text(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label,
           float fontSize = 28.0f, Color color = kText, TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a centred label (child "Text").
Button& button(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label,
               Color color = kButton);
// A box with a check mark (child "Background/Checkmark") and a label to its right (child "Label").
Toggle& toggle(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label, bool isOn);
// A track (the slider's own image), a fill ("Fill") and a round handle ("Handle").
Slider& slider(Transform& parent, const std::string& name, const UiPlace& place, float minValue, float maxValue,
               float value);

// The car kit's on-screen controls: a touch button (a sprite that darkens while held) and the
// steering wheel (its picture turns with it).
CarKitTouchButton& touchButton(Transform& parent, const std::string& name, const UiPlace& place, SpritePtr sprite, Color color);
CarKitSteeringWheel& steeringWheel(Transform& parent, const std::string& name, const UiPlace& place);

} // namespace ui
} // namespace vd
