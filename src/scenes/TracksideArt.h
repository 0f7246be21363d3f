#pragma once
// The meshes of the life along a course, per world: fence lengths, flags on poles, a spectator,
// and the barrier at a bend (hay bales in the valley, tyre stacks in the canyon, snowy bales on
// the peaks, foam blocks in Toy Town). All face +z; a fence length runs along x, its rails seen
// from +z only.
#include "ambience/EnvironmentLook.h"
#include "platform/render/Mesh.h"

namespace vd::TracksideArt {

inline constexpr float kFenceLength = 3.0f; // m a fence length spans

MeshPtr fence(World world);
MeshPtr flag(World world, int variant);
MeshPtr spectator(int variant);
MeshPtr bendBarrier(World world);

} // namespace vd::TracksideArt
