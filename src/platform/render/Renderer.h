#pragma once
// The forward renderer, as an engine system: each drawn frame it renders every enabled camera
// (sky, shadows from the sun at high quality, opaque meshes, transparent meshes back to front,
// particles) into an image at the quality level's resolution (or straight into a window that has
// a depth buffer when nothing is done to it afterwards), smooths its edges or scales it into the
// window, then draws the overlays (UI, developer overlay) at full resolution, takes any waiting
// screenshot and shows the frame. Pixels the overlays paint opaque are left out of the 3D image
// and its scaling.
#include "platform/core/Engine.h"
#include "platform/core/ScreenRect.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace vd {

class Window;

struct RenderStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    int culled = 0; // renderers skipped by distance or view
    std::size_t pixelsLeftOut = 0; // of the 3D image, where the overlays paint opaque
};

class Renderer : public EngineSystem {
public:
    // Drawn over the 3D image at full resolution. `prepare` runs before the 3D image: it lays
    // the overlay out for the output size (`superSize` > 1 while a screenshot is drawn larger
    // than the window) and adds to `covered` the rectangles it will paint opaque, whatever lies
    // below (output pixels, origin bottom left): the 3D image leaves those out.
    struct Overlay {
        std::function<void(glm::ivec2 outputSize, int superSize, std::vector<ScreenRect>& covered)> prepare;
        std::function<void(glm::ivec2 outputSize)> draw;
    };

    explicit Renderer(Window& window);
    ~Renderer() override;

    void render() override;
    // Drawn after the 3D image, in the order added.
    void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    const RenderStats& lastFrame() const { return stats_; }
    // The size the last frame was drawn at (window pixels, or a screenshot's enlarged size).
    glm::ivec2 outputSize() const { return outputSize_; }
    // Keeps a copy of each frame as drawn, for readLastFrame (tests); off by default, as the
    // copy costs a read-back every frame.
    void setKeepFrames(bool keep) { keepFrames_ = keep; }
    // RGB rows of the last frame kept, top row first.
    const std::vector<std::uint8_t>& readLastFrame() const { return lastFrame_; }

    static Renderer* current();

private:
    struct Impl;
    Window& window_;
    std::unique_ptr<Impl> impl_;
    std::vector<Overlay> overlays_;
    std::vector<ScreenRect> covered_; // this frame's, kept for its storage
    RenderStats stats_;
    glm::ivec2 outputSize_{0};
    bool keepFrames_ = false;
    std::vector<std::uint8_t> lastFrame_;
};

} // namespace vd
