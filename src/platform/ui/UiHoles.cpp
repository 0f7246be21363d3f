/*
 * Gathers the opaque rectangles of all entries once, then answers for each box which of them are
 * painted over it.
 */
#include "platform/ui/UiHoles.h"

#include "platform/ui/Graphic.h"

namespace vd {

HiddenParts::HiddenParts(std::span<const UiEntry> entries) {
    // Room for two rectangles, the most an opaqueParts call may write.
    UiRect opaque[2];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int count = entries[i].graphic->opaqueParts(entries[i].box, opaque);
        for (int p = 0; p < count; ++p) parts_.push_back({i, opaque[p]});
    }
}

void HiddenParts::addAllTo(std::vector<UiRect>& out) const {
    for (const Part& part : parts_) out.push_back(part.rect);
}

std::span<const UiRect> HiddenParts::after(std::size_t index, const UiRect& box) {
    found_.clear();
    for (const Part& part : parts_) {
        // Skips the entry itself too: only what is painted later can hide it.
        if (part.entry <= index) continue;
        const UiRect inside = part.rect.clippedTo(box);
        if (!inside.empty()) found_.push_back(inside);
    }
    return found_;
}

} // namespace vd
