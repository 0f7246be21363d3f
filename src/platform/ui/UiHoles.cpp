#include "platform/ui/UiHoles.h"

#include "platform/ui/Graphic.h"

#include <algorithm>

namespace vd {
namespace {

bool empty(const UiRect& r) { return r.max.x <= r.min.x || r.max.y <= r.min.y; }

UiRect clipped(const UiRect& r, const UiRect& to) { return {glm::max(r.min, to.min), glm::min(r.max, to.max)}; }

} // namespace

std::vector<UiRect> areaAroundHoles(const UiRect& area, std::span<const UiRect> holes) {
    std::vector<UiRect> cut;
    std::vector<float> edges{area.min.y, area.max.y};
    for (const UiRect& hole : holes) {
        const UiRect inside = clipped(hole, area);
        if (empty(inside)) continue;
        cut.push_back(inside);
        edges.push_back(inside.min.y);
        edges.push_back(inside.max.y);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<UiRect> pieces;
    std::vector<std::pair<float, float>> spans; // the holes across one slab, left to right
    std::vector<std::size_t> open, next;        // the pieces ending at the slab's lower / upper edge
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const float y0 = edges[e], y1 = edges[e + 1];
        spans.clear();
        for (const UiRect& hole : cut)
            if (hole.min.y <= y0 && hole.max.y >= y1) spans.emplace_back(hole.min.x, hole.max.x);
        std::sort(spans.begin(), spans.end());
        next.clear();
        const auto add = [&](float x0, float x1) {
            if (x1 <= x0) return;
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
            x = std::max(x, to);
        }
        add(x, area.max.x);
        std::swap(open, next);
    }
    return pieces;
}

HiddenParts::HiddenParts(std::span<const UiEntry> entries) {
    UiRect opaque[2];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int count = entries[i].graphic->opaqueParts(entries[i].box, opaque);
        for (int p = 0; p < count; ++p) parts_.push_back({i, opaque[p]});
    }
}

std::span<const UiRect> HiddenParts::after(std::size_t index, const UiRect& box) {
    found_.clear();
    for (const Part& part : parts_) {
        if (part.entry <= index) continue;
        const UiRect inside = clipped(part.rect, box);
        if (!empty(inside)) found_.push_back(inside);
    }
    return found_;
}

} // namespace vd
