#pragma once
// Which pixels of the 3D image a frame can leave out: those only shown where an overlay paints
// opaque over it. Covered rectangles are in output pixels with the origin at the bottom left, and
// only the pixels wholly inside one count; the boxes returned are whole pixels, as glScissor
// takes them.
#include "platform/core/ScreenRect.h"

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace vd::gl {

struct PixelBox {
    glm::ivec2 min{0}, max{0}; // max exclusive
};

// The pixels of an image of `imageSize` that, scaled into an output of `outputSize`, only show
// under `covered`, in boxes apart. `filtered` when an output pixel blends the image's pixels round
// the point it looks up, not just the one it falls in.
std::vector<PixelBox> imagePixelsUnder(std::span<const ScreenRect> covered, glm::ivec2 outputSize, glm::ivec2 imageSize,
                                       bool filtered);

// The output's pixels outside every covered rectangle, as boxes tiling them.
std::vector<PixelBox> pixelsAround(std::span<const ScreenRect> covered, glm::ivec2 outputSize);

} // namespace vd::gl
