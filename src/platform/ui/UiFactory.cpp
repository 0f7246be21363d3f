/*
 * Builds widgets as small trees of game objects and hands back a reference to the component that a
 * scene author goes on to configure. Each widget starts from one element with a RectTransform;
 * images and labels are added to it or nested below it, and the interactive component goes on the
 * widget's outermost object. A press on a nested graphic therefore climbs the parents to that
 * component. Sizes of inner parts are derived from the height in the given place.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CarKitWidgets.h"
#include "platform/ui/SpriteArt.h"

namespace vd::ui {
namespace {

GameObject& element(Transform* parent, const std::string& name, const UiPlace& place) {
    GameObject& object = createGameObject(name, parent);
    RectTransform& rect = object.addComponent<RectTransform>();
    if (place.stretch)
        rect.stretch();
    else
        rect.place(place.anchor, place.size, place.offset);
    return object;
}

} // namespace

// Created without a parent and without a RectTransform: the layout walk gives a root canvas's
// children the whole screen as their box.
GameObject& canvas(const std::string& name, int sortingOrder) {
    GameObject& object = createGameObject(name);
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& group(Transform& parent, const std::string& name, const UiPlace& place) {
    return element(&parent, name, place);
}

// With no sprite the image serves as a plain coloured box, which is how buttons and slider tracks
// get their backgrounds.
Image& image(Transform& parent, const std::string& name, const UiPlace& place, Color color, SpritePtr sprite) {
    Image& img = element(&parent, name, place).addComponent<Image>();
    img.color = color;
    img.sprite = std::move(sprite);
    return img;
}

Text& text(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label, float fontSize,
           Color color, TextAnchor alignment) {
    Text& t = element(&parent, name, place).addComponent<Text>();
    t.text = label;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    return t;
}

// The label's font size comes from the place's height, 60 giving 27, even when the place
// stretches. UiPlace::fill() has a height of 0 and would give a font size of 0, so pass a real
// size.
Button& button(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label, Color color) {
    Image& background = image(parent, name, place, color);
    background.cornerRadius = 14.0f;
    Button& b = background.gameObject().addComponent<Button>();
    Text& caption = text(background.transform(), "Text", UiPlace::fill(), label, place.size.y * 0.45f);
    caption.shadow = true;
    return b;
}

Toggle& toggle(Transform& parent, const std::string& name, const UiPlace& place, const std::string& label, bool isOn) {
    GameObject& root = element(&parent, name, place);
    const float box = place.size.y;
    // A square as high as the row, anchored at the left edge's middle and moved right by half its
    // width so that it starts at that edge.
    Image& background = image(root.transform(), "Background", {{0.0f, 0.5f}, {box, box}, {box * 0.5f, 0.0f}}, rgb(0xFFFFFF));
    background.cornerRadius = 8.0f;
    Image& mark = image(background.transform(), "Checkmark", UiPlace::fill(), rgb(0x27AE60), SpriteArt::check());
    Text& caption = text(root.transform(), "Label", UiPlace::fill(), label, box * 0.55f, kText, TextAnchor::MiddleLeft);
    // The label fills the rest of the row, right of the box.
    const float indent = box * 1.3f;
    // The label stretches, so a negative sizeDelta narrows it and half of that moves its centre.
    // For a row 40 high the indent is 52: 52 narrower and 26 to the right, which leaves the right
    // edge in place.
    caption.rectTransform().sizeDelta = {-indent, 0.0f};
    caption.rectTransform().anchoredPosition = {indent * 0.5f, 0.0f};
    caption.shadow = true;
    Toggle& t = root.addComponent<Toggle>();
    t.targetGraphic = &background;
    t.graphic = &mark.gameObject();
    t.setIsOnWithoutNotify(isOn);
    return t;
}

Slider& slider(Transform& parent, const std::string& name, const UiPlace& place, float minValue, float maxValue, float value) {
    Image& track = image(parent, name, place, rgb(0x0B1320, 0.8f));
    track.cornerRadius = place.size.y * 0.5f;
    Image& fill = image(track.transform(), "Fill", UiPlace::fill(), kAccent);
    fill.cornerRadius = place.size.y * 0.5f;
    // The pointer test passes over the fill, so a press there reaches the track, which carries the
    // Slider.
    fill.raycastTarget = false;
    Image& handle = image(track.transform(), "Handle", {{0.0f, 0.5f}, {place.size.y * 1.6f, place.size.y * 1.6f}, {}},
                          rgb(0xFFFFFF), SpriteArt::circle());
    // Replaces the square size given above: a track 20 high gets 32 by 12. Where the handle's
    // anchors span the track's height, 20 + 12 makes it 32 high again, hence round.
    handle.rectTransform().sizeDelta = {place.size.y * 1.6f, place.size.y * 0.6f};
    Slider& s = track.gameObject().addComponent<Slider>();
    s.minValue = minValue;
    s.maxValue = maxValue;
    s.setValueWithoutNotify(value);
    s.fillRect = &fill.rectTransform();
    s.handleRect = &handle.rectTransform();
    s.targetGraphic = &handle;
    return s;
}

CarKitTouchButton& touchButton(Transform& parent, const std::string& name, const UiPlace& place, SpritePtr sprite, Color color) {
    Image& picture = image(parent, name, place, color, std::move(sprite));
    auto& button = picture.gameObject().addComponent<CarKitTouchButton>();
    picture.gameObject().addComponent<TouchButtonWidget>();
    return button;
}

CarKitSteeringWheel& steeringWheel(Transform& parent, const std::string& name, const UiPlace& place) {
    Image& picture = image(parent, name, place, rgb(0xFFFFFF, 0.85f), SpriteArt::steeringWheel());
    auto& wheel = picture.gameObject().addComponent<CarKitSteeringWheel>();
    picture.gameObject().addComponent<SteeringWheelWidget>();
    return wheel;
}

} // namespace vd::ui
