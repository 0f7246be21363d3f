#pragma once
// The run report's "stunts" section: the ride's stunt score, every trick banked in the order
// landed, the biggest combo, and the combo still open; null when no stunt tracker rides.
namespace vd {

void addStuntReport();

} // namespace vd
