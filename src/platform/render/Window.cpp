/*
 * Opens an SDL window with its GL context and takes both down again. Window::open works in stages
 * (display check, SDL video, window, context), and a failure at any stage undoes the earlier ones
 * and leaves one line in the error text. Success marks the GL context alive, which other GL owners
 * consult before deleting their objects, and makes the window the current one.
 */
#include "platform/render/Window.h"

#include "platform/core/Log.h"
#include "platform/render/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace vd {
namespace {
// Not owned: the caller of Window::open holds the window, and its destructor clears this.
Window* g_current = nullptr;

// What the driver gave, which may differ from what was asked.
int windowDepthBits() {
    // Framebuffer 0 is the window's own; it stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint type = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Without a depth buffer the size query below would be a GL error, so the type is asked first.
    if (type == GL_NONE) return 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits;
}
} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // No desktop session and no driver named: say so before SDL's probing prints its own errors.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display available (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one)";
        return nullptr;
    }
    // SDL counts these initialisations, so each later failure path, and the destructor, gives back
    // exactly one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drawing offscreen; only take that when asked for by name
    // (tests and screenshots), since nobody would see the game.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An unset SDL_VIDEODRIVER with driver "offscreen" is refused; with the variable set to
    // "offscreen" it is kept.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display available (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
        // The window goes before the video subsystem it was made from.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    std::unique_ptr<Window> result(new Window());
    result->window_ = window;
    result->context_ = context;
    // Creating the context also made it current on this thread, which this query and rendererName
    // below depend on.
    result->depthBits_ = windowDepthBits();
    gl::setContextAlive(true);
    g_current = result.get();
    Log::info("Window ", options.width, "x", options.height, " on ", result->rendererName(), ", depth ",
              result->depthBits_, " bits");
    if (options.depthBits > 0 && result->depthBits_ == 0)
        Log::info("The window got no depth buffer: frames are drawn offscreen and copied in");
    return result;
}

Window::~Window() {
    // Marked dead first, so that textures and buffers destroyed after the window skip their GL
    // calls instead of making them without a context.
    gl::setContextAlive(false);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A window opened later may have taken this place; it is then left alone.
    if (g_current == this) g_current = nullptr;
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return {w, h};
}

void Window::swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

std::string Window::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "an unknown GL driver";
}

Window* Window::current() { return g_current; }

} // namespace vd
