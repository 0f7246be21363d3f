#pragma once
// The view behind the title screen: a sunny meadow with a dirt run, a kicker, a checkpoint gate
// a ring of trees and the player's bicycle, seen by a camera that circles it slowly.
namespace vd {

// Builds into the active scene, with bicycle number `vehicle` (from 1) on show.
void buildTitleBackdrop(int vehicle);

} // namespace vd
