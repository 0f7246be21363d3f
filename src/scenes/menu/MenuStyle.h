#pragma once
// The menu's look, one place for all its screens: bright cards on the showroom, round coloured
// buttons with white captions and icons, dark ink on light panels, and popups that dim the screen
// behind a card. Also the helpers that bind a control to a component's operation by its name, so
// scripts can press it.
#include "platform/core/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

#include <string>
#include <utility>

namespace vd::menustyle {

inline const Color kInk = rgb(0x1B2A41);          // text on light panels
inline const Color kMutedInk = rgb(0x5B6B82);
inline const Color kPaper = rgb(0xFFFFFF);        // cards
inline const Color kPaperShadow = rgb(0x0B1A2E, 0.18f);
inline const Color kTrack = rgb(0xDDE6F0);        // empty bars, sunken wells
inline const Color kGreen = rgb(0x2BB673);        // go: play, ride, claim
inline const Color kBlue = rgb(0x2E86DE);         // the usual action
inline const Color kOrange = rgb(0xFF8A00);       // spend: buy, upgrade
inline const Color kGold = rgb(0xF5B301);
inline const Color kPurple = rgb(0x8E5BD9);       // videos
inline const Color kRed = rgb(0xE5534B);          // close, locked
inline const Color kGrey = rgb(0x8A99AD);
inline const Color kShade = rgb(0x0B1A2E, 0.55f); // behind popups

// A white card with rounded corners on a soft shadow.
Image& card(Transform& parent, const std::string& name, const UiPlace& place, Color color = kPaper);
Text& label(Transform& parent, const std::string& name, const UiPlace& place, const std::string& text, float size,
            Color color = kInk, TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a white caption; with an icon, the icon sits left of the caption.
Button& button(Transform& parent, const std::string& name, const UiPlace& place, const std::string& caption, Color color,
               SpritePtr icon = nullptr);
// A round button with an icon and, when given, a small caption under it.
Button& roundButton(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, float size,
                    SpritePtr icon, Color color, const std::string& caption = {});
// A balance pill: an icon and a number (returned) on a light pill.
Text& balance(Transform& parent, const std::string& name, const UiPlace& place, SpritePtr icon, Color iconColor);
// A popup: a full-screen shade holding a card (returned) with a title at its top; the popup's
// object is the card's parent.
Image& popup(Transform& popups, const std::string& name, glm::vec2 size, const std::string& title, Color titleColor = kInk);

// Binds a click to an operation of `component`, named "Component.operation" for scripts; the call
// is dropped once the component is gone.
template <typename C, typename F>
void onClick(Button& control, const std::string& operation, C& component, F call, std::string argument = {}) {
    control.onClick.bind(operation, [ref = ObjectRef<C>(&component), call] {
        if (C* target = ref.get()) call(*target);
    }, std::move(argument));
}
// The same for an operation without arguments.
template <typename C> void onClick(Button& control, const std::string& operation, C& component, void (C::*method)()) {
    onClick(control, operation, component, [method](C& target) { (target.*method)(); });
}

} // namespace vd::menustyle
