/*
 * Keeps an image in CPU memory and brings its GL copy up to date when the name is asked for.
 * Writes only mark the pixels dirty; glName runs a postponed shade, replaces a name from an
 * earlier context, then uploads if anything changed. Reads and single-pixel writes also run the
 * postponed shade first, so later edits land on top of it.
 */
#include "platform/render/Texture.h"

#include "platform/render/GlContext.h"

#include <epoxy/gl.h>

namespace vd {

Texture::Texture(std::string name, int width, int height, Filter filter, Wrap wrap)
    : name_(std::move(name)), width_(width), height_(height), filter_(filter), wrap_(wrap),
      pixels_(static_cast<std::size_t>(width * height), 0xFFFFFFFFu) {}

Texture::~Texture() {
    // A name from an earlier context is not deleted, since the same number may belong to another
    // texture in the present one.
    if (glName_ && gl::contextAlive() && generation_ == gl::contextGeneration()) glDeleteTextures(1, &glName_);
}

void Texture::fill(const std::function<Color(float, float)>& shade) {
    pendingShade_ = nullptr; // this fill covers every pixel a pending one would
    shadeAll(shade);
}

void Texture::fillWhenUsed(std::function<Color(float, float)> shade) {
    // A second call before first use replaces the earlier function, which then never runs.
    pendingShade_ = std::move(shade);
    dirty_ = true;
}

void Texture::shadeNow() const {
    // The function is taken out and the member cleared before shading, so a shade that reads this
    // texture does not start the shading again.
    const auto shade = std::move(pendingShade_);
    pendingShade_ = nullptr;
    shadeAll(shade);
}

void Texture::shadeAll(const std::function<Color(float, float)>& shade) const {
    // Samples sit at pixel centres: with a width of 4, u runs 0.125, 0.375, 0.625, 0.875.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[static_cast<std::size_t>(y * width_ + x)] =
                packRgba(shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)));
    dirty_ = true;
}

std::uint32_t Texture::glName() const {
    shadePending();
    if (generation_ != gl::contextGeneration()) {
        glName_ = 0; // a texture of a context that is gone
        generation_ = gl::contextGeneration();
        dirty_ = true;
    }
    if (!glName_) glGenTextures(1, &glName_);
    if (dirty_) {
        // Binding happens only on upload, so callers cannot count on the texture being bound when
        // this returns.
        glBindTexture(GL_TEXTURE_2D, glName_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        const GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const GLint mag = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        // Bilinear within the nearest mip level: blending two levels costs twice in software GL.
        const GLint min = filter_ == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : mag;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        // The smaller levels are made from level 0, so this must follow the upload.
        if (filter_ == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        dirty_ = false;
    }
    return glName_;
}

} // namespace vd
