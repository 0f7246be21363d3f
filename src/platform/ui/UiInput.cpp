/*
 * Turns each frame's touches into pointer calls on UI components. A touch is bound to a handler
 * when it begins, and that binding, kept by finger id, receives its later drags and release
 * without a new hit test. Hover is worked out afterwards, from the mouse position alone.
 */
#include "platform/ui/UiInput.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace vd {
namespace {

// Not null for handlers found by UiLayout::handlerFor, which makes the same cast; callers rely on
// that.
PointerHandler* asHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

Component* handlerAt(glm::vec2 point, GameObject** hitObject = nullptr) {
    Graphic* hit = UiLayout::hitTest(point);
    if (hitObject) *hitObject = hit ? &hit->gameObject() : nullptr;
    return hit ? UiLayout::handlerFor(*hit) : nullptr;
}

} // namespace

void UiInput::pollInput() {
    const glm::vec2 screen = Canvas::screenSize();
    for (const Touch& touch : Input::touches()) {
        PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, screen, nullptr};
        // A touch that began and ended within one frame (a quick tap) arrives as ended only.
        const bool tapOnly = touch.phase == TouchPhase::Ended && !presses_.count(touch.fingerId);
        if (touch.phase == TouchPhase::Began || tapOnly) {
            GameObject* hitObject = nullptr;
            Component* handler = handlerAt(touch.position, &hitObject);
            // Stored even when nothing was hit, so a touch that begins on empty space and slides
            // onto a button does not press it.
            presses_[touch.fingerId] = {handler, hitObject};
            e.pressed = hitObject;
            if (handler) asHandler(handler)->onPointerDown(e);
            // A quick tap goes on to the release below, getting down, up and click in one frame.
            if (!tapOnly) continue;
        }
        auto it = presses_.find(touch.fingerId);
        if (it == presses_.end()) continue;
        Component* handler = it->second.handler.get();
        e.pressed = it->second.pressed.get();
        if (touch.phase == TouchPhase::Moved && handler) asHandler(handler)->onDrag(e);
        if (touch.phase == TouchPhase::Ended) {
            // Forgotten before the callbacks, and also when the handler is gone by now.
            presses_.erase(it);
            if (!handler) continue;
            asHandler(handler)->onPointerUp(e);
            if (handlerAt(touch.position) == handler) asHandler(handler)->onPointerClick(e);
        }
    }
    // Hover follows the mouse pointer while no button is held (a still pointer keeps its target).
    if (presses_.count(0) || Input::mousePosition() == lastMouse_) return;
    // Not updated while finger 0 is down, so a mouse that moved during a drag is tested again
    // after the release.
    lastMouse_ = Input::mousePosition();
    Component* now = handlerAt(lastMouse_);
    if (now == hovered_.get()) return;
    if (Component* before = hovered_.get()) asHandler(before)->onPointerExit();
    hovered_ = now;
    if (now) asHandler(now)->onPointerEnter();
}

} // namespace vd
