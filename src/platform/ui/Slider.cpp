/*
 * Turns pointer positions and script text into one stored number and lays out two child boxes from
 * it. Both kinds of input end in setValue, which limits the number and notifies the bindings. The
 * boxes wait for lateUpdate, which reads the stored value.
 */
#include "platform/ui/Slider.h"

#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vd {

float Slider::constrain(float v) const {
    // Sorted because std::clamp needs its low limit first; a slider running from 10 down to 0
    // works too.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) { value_ = constrain(v); }

void Slider::setValue(float v) {
    const float next = constrain(v);
    // Compared after limiting, so dragging a whole-number slider from 2.6 to 3.2 stays at 3 and
    // notifies nobody.
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setFromPointer(glm::vec2 position) {
    if (!usable()) return;
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const UiRect box = rect->screenRect();
    const float width = box.size().x;
    // On a box from 100 to 300 px, a press at 150 gives t = 0.25, which is 2.5 on a 0..10 slider.
    const float t = width > 0.0f ? std::clamp((position.x - box.min.x) / width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    SoundCues::play(SoundCue::Click);
    setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) { setFromPointer(e.position); }

void Slider::lateUpdate() {
    Selectable::lateUpdate();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {t, 1.0f};
        // No extra size, so the anchors alone set the fill's width; the handle's size delta is
        // left as it was.
        fill->sizeDelta = {0.0f, 0.0f};
        fill->anchoredPosition = {0.0f, 0.0f};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, 0.0f};
        handle->anchorMax = {t, 1.0f};
        handle->anchoredPosition = {0.0f, 0.0f};
    }
}


std::string Slider::activate(const std::optional<std::string>& argument) {
    if (!usable()) return "the slider is not interactable";
    if (!argument) return "a slider needs a value";
    const NumberRange range{std::min(minValue, maxValue), std::max(minValue, maxValue)};
    const std::optional<double> v = parseNumber(*argument, range);
    // A failed parse leaves the value unchanged.
    if (!v) return checkNumber(*argument, range);
    setValue(static_cast<float>(*v));
    return {};
}

} // namespace vd
