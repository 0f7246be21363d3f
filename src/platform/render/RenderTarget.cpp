/*
 * Owns a framebuffer with its colour texture and depth buffer, and reads or copies finished
 * images. The GL names belong to one context generation: ensure() must run before the target is
 * used, and builds everything anew when the size or the context has changed.
 */
#include "platform/render/RenderTarget.h"

#include "platform/render/GlContext.h"

#include <epoxy/gl.h>
#include <stdexcept>

namespace vd::gl {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    // Names from an earlier context may denote other objects in the present one, so they are
    // dropped without deleting.
    if (fbo_ && contextAlive() && generation_ == contextGeneration()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    fbo_ = color_ = depth_ = 0;
}

void RenderTarget::ensure(glm::ivec2 size) {
    // This early return leaves the framebuffer binding alone, while a rebuild leaves the new one
    // bound: callers bind the one they need afterwards.
    if (fbo_ && size == size_ && generation_ == contextGeneration()) return;
    release();
    size_ = size;
    generation_ = contextGeneration();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Stored in the window's channel order (an unsized format takes the upload's): the software
    // rasteriser's fast path for rectangles samples only images in that order, so the copy into
    // the window takes it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("an offscreen framebuffer is incomplete");
}

void RenderTarget::blitToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const GLenum filter = enlargesByWholeFactor(size_, windowSize) ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool enlargesByWholeFactor(glm::ivec2 from, glm::ivec2 to) {
    // 640x360 to 1280x720 is 2 on both axes, so true; to 1280x1080 it is 2 and 3, so false.
    // Neither side of `from` may be zero, as it divides.
    return to.x % from.x == 0 && to.y % from.y == 0 && to.x / from.x == to.y / from.y;
}

std::vector<std::uint8_t> readRgb(std::uint32_t framebuffer, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 3));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows are packed without padding to match the buffer: at the default alignment of 4, a row 5
    // pixels wide would take 16 bytes instead of 15 and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up; images run top-down.
    const std::size_t row = static_cast<std::size_t>(size.x * 3);
    // Half the rows suffice, as each swap settles two; with 5 rows, 0 and 4, then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
    return pixels;
}

} // namespace vd::gl
