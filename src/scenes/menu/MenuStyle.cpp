/*
 * Makes the pieces that the menu's screens and popups share. Each function adds its objects under
 * the given parent and returns the part a caller goes on to use: the card's face, the button, or
 * the text that shows a number. Corners, icons and insets are mostly worked out from the piece's
 * height, so a control keeps its proportions at other sizes.
 */
#include "scenes/menu/MenuStyle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/PopupEntrance.h"

namespace vd::menustyle {

Image& card(Transform& parent, const std::string& name, const UiPlace& place, Color color) {
    // Only the strip that shows below the card is drawn: every blended pixel costs.
    constexpr float kDrop = 6.0f, kStrip = 40.0f;
    // For a card 330 high at offset 0 the strip's centre is at -145 - 6 = -151, so it reaches from
    // -171 to -131. The card ends at -165 and leaves 6 showing. The strip is a sibling made before
    // the card, so it lies underneath and does not follow when the card alone is moved or hidden.
    const UiPlace below{place.anchor, {place.size.x, kStrip}, place.offset + glm::vec2(0.0f, -0.5f * (place.size.y - kStrip) - kDrop)};
    Image& shadow = ui::image(parent, name + "Shadow", below, kPaperShadow);
    shadow.cornerRadius = 20.0f;
    shadow.raycastTarget = false;
    Image& box = ui::image(parent, name, place, color);
    box.cornerRadius = 22.0f;
    return box;
}

Text& label(Transform& parent, const std::string& name, const UiPlace& place, const std::string& text, float size, Color color,
            TextAnchor alignment) {
    return ui::text(parent, name, place, text, size, color, alignment);
}

Button& button(Transform& parent, const std::string& name, const UiPlace& place, const std::string& caption, Color color,
               SpritePtr icon) {
    Button& b = ui::button(parent, name, place, caption, color);
    auto& background = *b.gameObject().getComponent<Image>();
    background.cornerRadius = place.size.y * 0.32f;
    if (icon) {
        const float side = place.size.y * 0.5f;
        // Relies on ui::button having made a child named "Text"; the lookup is not checked.
        Text& text = *b.transform().find("Text")->gameObject().getComponent<Text>();
        // The text is stretched over the button, so a negative size narrows it. At height 70 the
        // side is 35: 42 narrower and 21 to the right keeps the right edge and frees 42 on the
        // left.
        text.rectTransform().sizeDelta = {-side * 1.2f, 0.0f};
        text.rectTransform().anchoredPosition = {side * 0.6f, 0.0f};
        // An estimate from the caption's byte count, not a measurement: 4 letters at size 30 give
        // 74.4, which puts the icon's centre at about -40.7.
        const float textWidth = static_cast<float>(caption.size()) * text.fontSize * 0.62f;
        const float iconX = -0.5f * (textWidth + side * 0.4f) + side * 0.1f;
        ui::image(b.transform(), "Icon", {{0.5f, 0.5f}, {side, side}, {iconX, 0.0f}}, rgb(0xFFFFFF), std::move(icon))
            .raycastTarget = false;
    }
    return b;
}

Button& roundButton(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, float size, SpritePtr icon,
                    Color color, const std::string& caption) {
    Image& disc = ui::image(parent, name, {anchor, {size, size}, offset}, color, SpriteArt::circle());
    Button& b = disc.gameObject().addComponent<Button>();
    ui::image(disc.transform(), "Icon", {{0.5f, 0.5f}, {size * 0.52f, size * 0.52f}, {}}, rgb(0xFFFFFF), std::move(icon))
        .raycastTarget = false;
    if (!caption.empty())
        label(disc.transform(), "Caption", {{0.5f, 0.0f}, {size * 2.0f, 26.0f}, {0.0f, -18.0f}}, caption, 17.0f, kInk);
    return b;
}

Text& balance(Transform& parent, const std::string& name, const UiPlace& place, SpritePtr icon, Color iconColor) {
    Image& pill = ui::image(parent, name, place, kPaper);
    pill.cornerRadius = place.size.y * 0.5f;
    const float side = place.size.y * 0.8f;
    ui::image(pill.transform(), "Icon", {{0.0f, 0.5f}, {side, side}, {place.size.y * 0.5f, 0.0f}}, iconColor, std::move(icon));
    Text& value = label(pill.transform(), "Value", UiPlace::fill(), "0", place.size.y * 0.5f, kInk, TextAnchor::MiddleRight);
    // At height 50 the number is 65 narrower and moved 17.5 right, so it runs from 50, just past
    // the icon, to 15 short of the right end.
    value.rectTransform().sizeDelta = {-place.size.y * 1.3f, 0.0f};
    value.rectTransform().anchoredPosition = {place.size.y * 0.35f, 0.0f};
    return value;
}

Image& popup(Transform& popups, const std::string& name, glm::vec2 size, const std::string& title, Color titleColor) {
    Image& shade = ui::image(popups, name, UiPlace::fill(), kShade);
    Image& box = card(shade.transform(), "Card", {{0.5f, 0.5f}, size, {}});
    box.gameObject().addComponent<PopupEntrance>();
    label(box.transform(), "Title", {{0.5f, 1.0f}, {size.x - 40.0f, 56.0f}, {0.0f, -44.0f}}, title, 34.0f, titleColor);
    // Starts hidden, so what callers add to the returned card is built on an inactive object.
    shade.gameObject().setActive(false);
    return box;
}

} // namespace vd::menustyle
