#include "platform/render/CoveredPixels.h"

#include <cmath>

namespace vd::gl {
namespace {

// Rounding errors of the scale must not move an edge that falls on a pixel's border.
constexpr float kSlack = 1e-3f;
constexpr float kLeastHole = 128.0f; // px, each way

// As `imagePixelsUnder`, in rectangles of whole pixels that may overlap.
std::vector<ScreenRect> wholePixelsUnder(std::span<const ScreenRect> covered, glm::ivec2 outputSize, glm::ivec2 imageSize,
                                         bool filtered) {
    const glm::vec2 scale = glm::vec2(imageSize) / glm::vec2(outputSize);
    // A filtered look-up reaches into the next pixel of the image on each side.
    const float margin = filtered ? 1.0f : 0.0f;
    std::vector<ScreenRect> rects;
    for (const ScreenRect& r : covered) {
        // The output pixels wholly inside, then the image's pixels that only they look up.
        const glm::vec2 from = glm::ceil(r.min - kSlack), to = glm::floor(r.max + kSlack);
        const ScreenRect under{glm::max(glm::ceil(from * scale - kSlack) + margin, glm::vec2(0.0f)),
                               glm::min(glm::floor(to * scale + kSlack) - margin, glm::vec2(imageSize))};
        if (!under.empty()) rects.push_back(under);
    }
    return rects;
}

std::vector<PixelBox> boxesOf(const std::vector<ScreenRect>& rects) {
    std::vector<PixelBox> boxes;
    boxes.reserve(rects.size());
    for (const ScreenRect& r : rects) boxes.push_back({glm::ivec2(r.min), glm::ivec2(r.max)});
    return boxes;
}

} // namespace

std::vector<PixelBox> imagePixelsUnder(std::span<const ScreenRect> covered, glm::ivec2 outputSize, glm::ivec2 imageSize,
                                       bool filtered) {
    const std::vector<ScreenRect> under = wholePixelsUnder(covered, outputSize, imageSize, filtered);
    if (under.empty()) return {};
    // What is left round what lies round them: the same pixels in boxes apart (a rounded card's two
    // parts cross, a board's buttons lie on it), so that each is cleared once and the areas add up.
    const ScreenRect image{glm::vec2(0.0f), glm::vec2(imageSize)};
    return boxesOf(areaAroundHoles(image, areaAroundHoles(image, under)));
}

std::vector<PixelBox> pixelsAround(std::span<const ScreenRect> covered, glm::ivec2 outputSize) {
    std::vector<ScreenRect> holes = wholePixelsUnder(covered, outputSize, outputSize, false);
    // A cut through the rasteriser's 64-pixel tiles costs it about what a small box saves: only
    // boxes two tiles wide and high are gone round (the balance chips and buttons of the main
    // menu cost the copy more than they saved).
    std::erase_if(holes, [](const ScreenRect& hole) { return glm::any(glm::lessThan(hole.size(), glm::vec2(kLeastHole))); });
    return boxesOf(areaAroundHoles({glm::vec2(0.0f), glm::vec2(outputSize)}, holes));
}

} // namespace vd::gl
