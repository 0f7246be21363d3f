#pragma once
// The view behind the title screen: a sunny meadow with a dirt run, a kicker, a checkpoint gate
// and a ring of trees, seen by a camera that circles it slowly.
namespace vd {

// Builds into the active scene.
void buildTitleBackdrop();

} // namespace vd
