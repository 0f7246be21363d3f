#pragma once
// Delivers touches (the mouse is the first) to the UI: the topmost graphic under a touch that
// begins picks the handler (a button, a slider, the joystick, a touch button), which then gets
// the drags and the release of that touch wherever it goes; a release over the same handler is
// a click. The mouse pointer also hovers. Runs after the input devices each frame.
#include "platform/core/Engine.h"
#include "platform/core/ObjectRef.h"

#include <glm/vec2.hpp>
#include <map>

namespace vd {

class Component;
class GameObject;

class UiInput : public EngineSystem {
public:
    void pollInput() override;

private:
    struct Press {
        ObjectRef<Component> handler;
        ObjectRef<GameObject> pressed;
    };
    std::map<int, Press> presses_; // by finger id
    ObjectRef<Component> hovered_;
    glm::vec2 lastMouse_{-1.0f};
};

} // namespace vd
