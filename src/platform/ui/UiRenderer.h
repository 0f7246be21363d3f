#pragma once
// Draws every shown canvas over the 3D image, then any panels (the developer overlay, notices),
// through Dear ImGui's draw lists and DejaVu fonts, rendered with our own GL program. Created in
// window mode and hooked into the renderer as an overlay.
#include "platform/ui/UiPainter.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace vd {

class Renderer;

class UiRenderer {
public:
    // Drawn after the canvases; `painter` works in output pixels. ImGui windows may be opened too.
    using Panel = std::function<void(UiPainter& painter, glm::vec2 outputSize)>;

    explicit UiRenderer(Renderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void addPanel(Panel panel) { panels_.push_back(std::move(panel)); }

    static UiRenderer* current();

private:
    // Lays the canvases and panels out into ImGui's draw data, adding what they paint opaque to
    // `covered`; the renderer draws the data after the 3D image.
    void prepare(glm::ivec2 outputSize, int superSize, std::vector<ScreenRect>& covered);
    void draw(glm::ivec2 outputSize);

    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    std::vector<Panel> panels_;
    void* context_ = nullptr; // ImGuiContext
    void* regular_ = nullptr; // ImFont
    void* bold_ = nullptr;
};

} // namespace vd
