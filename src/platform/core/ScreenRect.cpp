/*
 * Cuts an area into rectangles that leave out a set of holes. The top and bottom edges of the
 * clipped holes divide the area into horizontal slabs, and within a slab each hole either spans
 * the full height or is absent. Each slab is swept from left to right, and the gaps become pieces.
 */
#include "platform/core/ScreenRect.h"

#include <algorithm>

namespace vd {

std::vector<ScreenRect> areaAroundHoles(const ScreenRect& area, std::span<const ScreenRect> holes) {
    std::vector<ScreenRect> cut;
    std::vector<float> edges{area.min.y, area.max.y};
    for (const ScreenRect& hole : holes) {
        const ScreenRect inside = hole.clippedTo(area);
        if (inside.empty()) continue;
        cut.push_back(inside);
        edges.push_back(inside.min.y);
        edges.push_back(inside.max.y);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<ScreenRect> pieces;
    std::vector<std::pair<float, float>> spans; // the holes across one slab, left to right
    std::vector<std::size_t> open, next;        // the pieces ending at the slab's lower / upper edge
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const float y0 = edges[e], y1 = edges[e + 1];
        spans.clear();
        for (const ScreenRect& hole : cut)
            if (hole.min.y <= y0 && hole.max.y >= y1) spans.emplace_back(hole.min.x, hole.max.x);
        std::sort(spans.begin(), spans.end());
        next.clear();
        const auto add = [&](float x0, float x1) {
            if (x1 <= x0) return;
            // Exact float comparison works here because these x values are copied from the area
            // and holes, not computed. With holes x 10-20, y 0-50 and x 60-70, y 30-80, the piece
            // x 0-10 from slab 0-30 grows to y 50.
            const auto same = std::find_if(open.begin(), open.end(),
                                           [&](std::size_t p) { return pieces[p].min.x == x0 && pieces[p].max.x == x1; });
            if (same != open.end()) {
                pieces[*same].max.y = y1;
                next.push_back(*same);
                return;
            }
            pieces.push_back({{x0, y0}, {x1, y1}});
            next.push_back(pieces.size() - 1);
        };
        float x = area.min.x;
        for (const auto& [from, to] : spans) {
            add(x, from);
            // Taking the maximum handles overlapping holes: after 10-50, a hole at 20-30 must not
            // pull x back.
            x = std::max(x, to);
        }
        add(x, area.max.x);
        std::swap(open, next);
    }
    return pieces;
}

} // namespace vd
