#pragma once
// Every control a rider has on the keyboard and the gamepad, as the F1 overlay lists them: what
// keyboardControls, the stunt keys and the gamepad's mapping really do.
#include <string>
#include <utility>
#include <vector>

namespace vd {

// (keys, what they do), one row each.
const std::vector<std::pair<std::string, std::string>>& riderControls();

} // namespace vd
