/*
 * Resets Input once at construction, then begins each frame with the unscaled frame time.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace vd {

InputSystem::InputSystem() { Input::reset(); }

void InputSystem::pollInput() { Input::beginFrame(Time::unscaledDeltaTime()); }

} // namespace vd
