#pragma once
// Groups an ImGui draw list's commands into as few draws as the picture allows: a command joins
// the latest earlier draw with its texture and clip when nothing drawn in between overlaps it,
// so the level screen's thirty tiles (face, lock, number, stars each) become a handful of draws
// instead of four a tile. Drawing order changes only between shapes that do not overlap, so every
// pixel stays the same. Internal to the UI renderer.
#include <cstdint>
#include <imgui.h>
#include <vector>

namespace vd {

struct UiBatch {
    ImTextureID texture;
    ImVec4 clip;
    unsigned int firstIndex; // into the batched indices
    unsigned int indexCount;
};

// The batches of `list`, with their indices written to `indices` (replacing what was there).
std::vector<UiBatch> batchDrawList(const ImDrawList& list, std::vector<ImDrawIdx>& indices);

} // namespace vd
