#pragma once
// The menu's keys on the keyboard and the gamepad: back (Escape, B, Back), use (Enter, A) and the
// four directions (arrows, D-pad), each pressed this frame.
namespace vd::menu {

// Not while a full-screen advertisement covers the game: its own close and skip buttons answer
// then, and the screens or the ride behind it stay as they are.
bool backPressed();
bool advertisementCovers();
bool usePressed();
enum class Direction { Up, Down, Left, Right };
bool directionPressed(Direction direction);

} // namespace vd::menu
