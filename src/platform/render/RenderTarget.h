#pragma once
// An offscreen framebuffer: a colour texture and depth. The 3D image renders into one at the
// quality level's resolution (sampled by the copy into the window or by the edge smoothing); a
// screenshot larger than the window is finished in one at the output size, and in a window
// without depth the edge smoothing draws into one. Internal.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace vd::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Reallocates when the size changed.
    void ensure(glm::ivec2 size);
    glm::ivec2 size() const { return size_; }
    std::uint32_t colorTexture() const { return color_; }
    std::uint32_t framebuffer() const { return fbo_; }

    // Copies colour into the window's framebuffer of `windowSize`, scaled to fit: square blocks of
    // pixels when enlarged by a whole factor, filtered otherwise.
    void blitToWindow(glm::ivec2 windowSize) const;

private:
    void release();
    std::uint32_t fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    std::uint32_t generation_ = 0;
};

// Whether `to` is `from` enlarged by one whole factor on both axes, so that each pixel can become
// a square block: sharp, and cheaper in software GL than filtering. Any other scale is filtered,
// so that rows do not double unevenly.
bool enlargesByWholeFactor(glm::ivec2 from, glm::ivec2 to);

// Top row first, RGB, of a framebuffer (0: the window's back buffer).
std::vector<std::uint8_t> readRgb(std::uint32_t framebuffer, glm::ivec2 size);

} // namespace vd::gl
