#pragma once
// The menu's keys on the keyboard and the gamepad: back (Escape, B, Back), use (Enter, A) and the
// four directions (arrows, D-pad), each pressed this frame.
namespace vd::menu {

bool backPressed();
bool usePressed();
enum class Direction { Up, Down, Left, Right };
bool directionPressed(Direction direction);

} // namespace vd::menu
