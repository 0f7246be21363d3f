/*
 * Reorders draw commands into groups sharing a texture and clip, then copies their indices group
 * by group into one buffer. Vertices are not moved, so the batches still index the list's own
 * vertex buffer.
 */
#include "platform/ui/UiBatches.h"

#include <algorithm>
#include <cfloat>

namespace vd {
namespace {

struct Box {
    // Starts inside out, so the first point added sets both corners.
    ImVec2 min{FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX};
    void add(const ImVec2& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void add(const Box& b) {
        add(b.min);
        add(b.max);
    }
    // Touching counts: a pixel on the shared edge may belong to either.
    bool overlaps(const Box& b) const { return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y; }
};

bool sameClip(const ImVec4& a, const ImVec4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

struct Group {
    ImTextureID texture;
    ImVec4 clip;
    Box bounds;
    std::vector<const ImDrawCmd*> commands;
};

} // namespace

std::vector<UiBatch> batchDrawList(const ImDrawList& list, std::vector<ImDrawIdx>& indices) {
    std::vector<Group> groups;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback || cmd.ElemCount == 0) continue;
        Box box;
        for (unsigned int i = 0; i < cmd.ElemCount; ++i) box.add(list.VtxBuffer[list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]].pos);
        // The latest group this command may join: back past groups it does not overlap.
        Group* joined = nullptr;
        // For commands A, B, C where A and C share a texture and clip, C joins A if it misses B,
        // giving the order A, C, B. If C overlaps B, it starts a third group.
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
            if (g->texture == cmd.TextureId && sameClip(g->clip, cmd.ClipRect)) {
                joined = &*g;
                break;
            }
            // Tested after the join, because overlapping a group with the same state is harmless:
            // the command is appended behind that group's earlier ones.
            if (g->bounds.overlaps(box)) break;
        }
        // This pointer is good only until the next emplace_back may move the groups, so it is used
        // within this pass alone.
        if (!joined) joined = &groups.emplace_back(Group{cmd.TextureId, cmd.ClipRect, {}, {}});
        joined->bounds.add(box);
        joined->commands.push_back(&cmd);
    }
    indices.clear();
    std::vector<UiBatch> batches;
    batches.reserve(groups.size());
    for (const Group& g : groups) {
        const auto first = static_cast<unsigned int>(indices.size());
        // Commands keep their original order within a group, which preserves how they cover each
        // other.
        for (const ImDrawCmd* cmd : g.commands)
            indices.insert(indices.end(), list.IdxBuffer.Data + cmd->IdxOffset, list.IdxBuffer.Data + cmd->IdxOffset + cmd->ElemCount);
        batches.push_back({g.texture, g.clip, first, static_cast<unsigned int>(indices.size()) - first});
    }
    return batches;
}

} // namespace vd
