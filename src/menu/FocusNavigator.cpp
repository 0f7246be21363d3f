#include "menu/FocusNavigator.h"

#include "menu/MenuKeys.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"

#include <cmath>
#include <limits>

namespace vd {
namespace {

constexpr float kRingMargin = 6.0f;    // canvas units around the control
constexpr int kRingCanvasOrder = 2000; // over the advertisements' canvas (1000)

// Where a pointer presses the control: the middle of the graphic it tints (a toggle's box, a
// slider's handle), else of its own box.
glm::vec2 pressPoint(const Selectable& control) {
    const Graphic* graphic = control.targetGraphic.get();
    const RectTransform* rect = graphic ? &graphic->rectTransform() : control.gameObject().getComponent<RectTransform>();
    // A control without a rectangle gets a point off the screen.
    return rect ? rect->screenRect().center() : glm::vec2(-1.0f);
}

UiRect controlBox(const Selectable& control) {
    const RectTransform* rect = control.gameObject().getComponent<RectTransform>();
    return rect ? rect->screenRect() : UiRect{};
}

// The topmost graphic at the point decides. If a popup's shade or another control covers it, the
// handler found there is not this control, and the focus cannot go there.
bool reachable(const Selectable& control, glm::vec2 at) {
    Graphic* top = UiLayout::hitTest(at);
    return top && UiLayout::handlerFor(*top) == &control;
}

// The control a player meets first: one marked preferred, else the biggest (the screen's main
// action), then the top-left one.
Selectable* firstChoice(const std::vector<std::pair<Selectable*, glm::vec2>>& controls) {
    // A preferred control wins whatever its size; with several, the first in the list is taken.
    for (const auto& [control, at] : controls)
        if (control->gameObject().getComponentInChildren<FocusPreferred>()) return control;
    Selectable* best = nullptr;
    float bestArea = -1.0f;
    glm::vec2 bestAt{0.0f};
    for (const auto& [control, at] : controls) {
        const glm::vec2 size = controlBox(*control).size();
        const float area = size.x * size.y;
        // Screen y grows upwards, so the larger y is the higher control, and the smaller x breaks
        // a tie.
        const bool higher = at.y > bestAt.y || (at.y == bestAt.y && at.x < bestAt.x);
        // Areas within 1 of each other count as equal, so rounding does not choose between buttons
        // of the same size: 5000 and 5000.4 are settled by position.
        if (area > bestArea + 1.0f || (std::abs(area - bestArea) <= 1.0f && higher)) {
            best = control;
            bestArea = area;
            bestAt = at;
        }
    }
    return best;
}

} // namespace

void FocusRing::paint(UiPainter& painter, const UiRect& box) const {
    const Color c = drawColor();
    // A box without height gets bars of zero thickness, so an empty rectangle draws no ring.
    const float t = thickness * (box.size().y > 0.0f ? 1.0f : 0.0f);
    painter.rect({box.min, {box.max.x, box.min.y + t}}, c, t * 0.5f);
    painter.rect({{box.min.x, box.max.y - t}, box.max}, c, t * 0.5f);
    painter.rect({box.min, {box.min.x + t, box.max.y}}, c, t * 0.5f);
    painter.rect({{box.max.x - t, box.min.y}, box.max}, c, t * 0.5f);
}

std::vector<std::pair<Selectable*, glm::vec2>> FocusNavigator::reachableControls() {
    std::vector<std::pair<Selectable*, glm::vec2>> found;
    for (Selectable* control : GameObject::findObjectsOfType<Selectable>()) {
        if (!control->usable() || !control->navigable) continue;
        const glm::vec2 at = pressPoint(*control);
        if (reachable(*control, at)) found.emplace_back(control, at);
    }
    return found;
}

void FocusNavigator::move(glm::vec2 direction) {
    const auto controls = reachableControls();
    if (controls.empty()) return;
    Selectable* current = focused_.get();
    glm::vec2 from{0.0f};
    bool known = false;
    for (const auto& [control, at] : controls)
        if (control == current) {
            from = at;
            known = true;
        }
    if (!shown_ || !known) {
        focused_ = firstChoice(controls);
        SoundCues::play(SoundCue::FocusMove);
        return;
    }
    // The nearest control within 45 degrees of that direction, straying sideways counting double.
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& [control, at] : controls) {
        const glm::vec2 d = at - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (control == current || along <= 1.0f || across > along) continue;
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (!best) return;
    focused_ = best;
    SoundCues::play(SoundCue::FocusMove);
}

FocusNavigator& FocusNavigator::create() {
    GameObject& canvas = ui::canvas("FocusCanvas", kRingCanvasOrder);
    GameObject& ringObject = ui::group(canvas.transform(), "FocusRing");
    auto& look = ringObject.addComponent<FocusRing>();
    look.color = rgb(0xFFD400);
    look.raycastTarget = false;
    ringObject.setActive(false);
    auto& navigator = canvas.addComponent<FocusNavigator>();
    navigator.ring = &look;
    return navigator;
}

void FocusNavigator::update() {
    if ((activeWhile && !activeWhile()) || Input::lastUsed() != InputDevice::Keys) {
        shown_ = false; // the ride has the keys, or the pointer took over
        return;
    }
    using menu::Direction;
    const struct {
        Direction key;
        glm::vec2 direction;
    } keys[] = {{Direction::Up, {0, 1}}, {Direction::Down, {0, -1}}, {Direction::Left, {-1, 0}}, {Direction::Right, {1, 0}}};
    for (const auto& k : keys) {
        if (!menu::directionPressed(k.key)) continue;
        auto* slider = dynamic_cast<Slider*>(focused());
        if (slider && k.direction.y == 0.0f) {
            slider->setValue(slider->value() + k.direction.x * 0.1f * (slider->maxValue - slider->minValue));
        } else {
            move(k.direction);
        }
        shown_ = focused_.get() != nullptr;
    }
    if (menu::usePressed()) {
        if (!shown_) {
            // The first key after the pointer shows where the focus is instead of guessing.
            focusFirstChoice();
        } else if (Selectable* control = focused(); control && reachable(*control, pressPoint(*control))) {
            control->activate(std::nullopt);
        }
    }
}

void FocusNavigator::lateUpdate() {
    // While the keys are in use the focus is always somewhere: a screen or popup that opens (or a
    // panel that holds the race) starts on its main control, so that the next Enter uses it.
    const bool active = (!activeWhile || activeWhile()) && Input::lastUsed() == InputDevice::Keys;
    if (active) {
        Selectable* control = focused();
        if (!control || !control->usable() || !reachable(*control, pressPoint(*control))) focusFirstChoice();
    }
    placeRing();
}

void FocusNavigator::focusFirstChoice() {
    focused_ = firstChoice(reachableControls());
    shown_ = focused_.get() != nullptr;
}

void FocusNavigator::placeRing() {
    if (!ring) return;
    Selectable* control = focused();
    ring->gameObject().setActive(control != nullptr);
    if (!control) return;
    const Canvas* canvas = ring->rectTransform().canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const UiRect box = controlBox(*control);
    RectTransform& rect = ring->rectTransform();
    // Anchors and pivot at the lower left make anchoredPosition count from the parent's lower left
    // corner, matching the box's minimum.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    // Screen pixels are divided by the canvas scale. At scale 2, a box from (200, 100) to (400,
    // 160) puts the ring at (94, 44) with a size of 112 by 42, margins included.
    rect.anchoredPosition = box.min / scale - glm::vec2(kRingMargin);
    rect.sizeDelta = box.size() / scale + glm::vec2(2.0f * kRingMargin);
    // A slow pulse, so the eye finds it.
    ring->color.a = 0.75f + 0.25f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.0f);
}

} // namespace vd
