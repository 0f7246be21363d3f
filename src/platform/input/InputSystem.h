#pragma once
// Opens each frame's input: clears last frame's key edges and smooths the axes.
#include "platform/core/Engine.h"

namespace vd {

class InputSystem : public EngineSystem {
public:
    InputSystem();
    void pollInput() override;
};

} // namespace vd
