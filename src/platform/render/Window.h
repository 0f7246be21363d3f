#pragma once
// The game window: SDL with an OpenGL 3.3 core context. Works on a desktop, under Xvfb and, with
// SDL_VIDEODRIVER=offscreen, without any display (Mesa through EGL).
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace vd {

struct WindowOptions {
    std::string title = "Vardune";
    int width = 1280;  // pixels
    int height = 720;  // pixels
    bool vsync = true;
    bool resizable = true;
    // Asked of the window's framebuffer; what it got is depthBits(). None by default: the 3D image
    // has its own, and a software rasteriser takes a much faster path for the flat work done in
    // a window without one (the copy of the 3D image, the UI's rectangles).
    int depthBits = 0;
};

class Window {
public:
    // Opens the window; on failure returns nothing and says why in `error` (one line).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The framebuffer's size in pixels (differs from the window's on high-density screens).
    glm::ivec2 drawableSize() const;
    void swap();
    // Bits of depth the window's own framebuffer has (0: none, so the renderer draws the 3D
    // image elsewhere and copies it in).
    int depthBits() const { return depthBits_; }
    // The GL driver's own name for itself ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string rendererName() const;

    static Window* current();

private:
    Window() = default;
    void* window_ = nullptr;  // SDL_Window
    void* context_ = nullptr; // SDL_GLContext
    int depthBits_ = 0;
};

} // namespace vd
