#pragma once
// An RGBA8 image kept on the CPU and mirrored to the GPU on first use. The game's textures are
// generated in code (grass, dirt, sprites, fonts), never loaded from downloaded files.
#include "platform/render/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vd {

class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, int width, int height, Filter filter = Filter::Mipmapped, Wrap wrap = Wrap::Repeat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setPixel(int x, int y, Color c) {
        shadePending();
        pixels_[static_cast<std::size_t>(y * width_ + x)] = packRgba(c);
        dirty_ = true;
    }
    std::uint32_t pixel(int x, int y) const { // packed RGBA
        shadePending();
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    // Fills every pixel from a function of the pixel centre in 0..1 texture space.
    void fill(const std::function<Color(float u, float v)>& shade);
    // The same, left until the pixels are first needed (drawn or read): a picture nobody shows,
    // as in a headless run, is never shaded. `shade` must own what it captures.
    void fillWhenUsed(std::function<Color(float u, float v)> shade);

    // The GL texture name, uploading first if needed (GL context required).
    std::uint32_t glName() const;

private:
    void shadePending() const {
        if (pendingShade_) shadeNow();
    }
    void shadeNow() const;
    void shadeAll(const std::function<Color(float, float)>& shade) const;

    std::string name_;
    int width_, height_;
    Filter filter_;
    Wrap wrap_;
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::function<Color(float, float)> pendingShade_;
    mutable std::uint32_t glName_ = 0;
    mutable std::uint32_t generation_ = 0;
    mutable bool dirty_ = true;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace vd
