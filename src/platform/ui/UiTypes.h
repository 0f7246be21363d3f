#pragma once
// Shared UI types. Positions are screen pixels with the origin at the bottom left (y up), the
// same space as touches; widgets' sizes are in canvas units (the 1280×720 reference) and scale.
#include "platform/core/ScreenRect.h"

#include <glm/glm.hpp>

namespace vd {

class GameObject;

// A box on screen, px.
using UiRect = ScreenRect;

struct PointerEvent {
    int pointerId = 0;            // the touch's finger id (0: the mouse)
    glm::vec2 position{0.0f};     // px, bottom-left origin
    glm::vec2 delta{0.0f};        // px since the last event
    glm::vec2 screenSize{0.0f};   // px
    GameObject* pressed = nullptr; // the object whose graphic the pointer went down on
};

// Implemented by components that react to pointers over their object (or a child's graphic).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    // Released over the same object it went down on.
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
};

} // namespace vd
