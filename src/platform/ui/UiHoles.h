#pragma once
// The parts of a graphic that opaque boxes painted after it hide. An opaque pixel does not depend
// on what lies below it, so a box's fill may leave those parts out, the same picture for fewer
// blended pixels: the level board under its thirty tiles, a popup's shade under its card.
#include "platform/ui/UiLayout.h"

#include <cstddef>
#include <span>
#include <vector>

namespace vd {

class HiddenParts {
public:
    explicit HiddenParts(std::span<const UiEntry> entries);
    // The opaque parts of the entries after `index` that overlap its box, clipped to the box.
    // Valid until the next call.
    std::span<const UiRect> after(std::size_t index, const UiRect& box);
    // Every entry's opaque parts, added to `out`.
    void addAllTo(std::vector<UiRect>& out) const;

private:
    struct Part {
        std::size_t entry;
        UiRect rect;
    };
    std::vector<Part> parts_;
    std::vector<UiRect> found_;
};

} // namespace vd
