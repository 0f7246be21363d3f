/*
 * Builds one ImGui frame from the laid-out canvases and the panels, then replays its draw lists
 * through OpenGL. The constructor sets up the ImGui context, the font atlas and the GL objects,
 * and registers two callbacks with the renderer. The first, prepare, runs the frame from NewFrame
 * to Render and reports covered areas; the second, draw, submits what the last Render left behind,
 * so prepare has to come first. Between the two, each batch's texture id carries either a GL
 * texture name or one of the painter's fill codes, and that id selects the program and the
 * blending.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shaders.h"
#include "platform/render/StreamBuffer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiBatches.h"
#include "platform/ui/UiHoles.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>
#include <filesystem>
#include <imgui.h>
#include <string>

namespace vd {
namespace {

UiRenderer* g_current = nullptr;
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr float kAtlasFontSize = 48.0f;   // px; drawn larger or smaller by scaling
constexpr float kOverlayFontSize = 15.0f; // px, developer overlay windows

// The glyph ranges are pairs of first and last code point ended by a zero. They are static because
// ImGui keeps the pointer and reads it only when the atlas is built, after this function has
// returned.
ImFont* loadFont(const char* file, float size) {
    const std::string path = std::string(kFontFolder) + file;
    ImGuiIO& io = ImGui::GetIO();
    // Latin with its supplement, and the dashes, quotes and ellipsis of general punctuation.
    static const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
    if (std::filesystem::exists(path)) return io.Fonts->AddFontFromFileTTF(path.c_str(), size, nullptr, kGlyphs);
    Log::warning("Font ", path, " is missing (install fonts-dejavu-core); using the built-in font");
    ImFontConfig config;
    config.SizePixels = size;
    return io.Fonts->AddFontDefault(&config);
}

// A UI program's source, its colour taken over each triangle as it is when `perTriangle`.
std::string uiSource(const char* body, bool perTriangle) {
    // GLSL wants #version ahead of everything else, so the body must not bring its own.
    // PER_TRIANGLE becomes either the `flat` qualifier or nothing, and both stages of a program
    // need the same choice.
    return std::string("#version 330 core\n#define PER_TRIANGLE ") + (perTriangle ? "flat" : "") + "\n" + body;
}

// How a draw's pixels are made: sampled from a texture, a colour interpolated over each
// triangle, one colour a triangle blended, or one opaque colour written over what lies below;
// opaque rectangles of one colour, with the colour interpolated (a software rasteriser's
// rectangle path takes no colour a triangle). Translucent rectangles are drawn Smooth.
enum class Look { Textured, Smooth, Flat, Opaque, OpaqueRectangles };

// Fill codes are zero or negative, while GL texture names are positive, so whatever matches no
// code is taken as a texture to sample.
Look lookOf(std::intptr_t texture) {
    switch (texture) {
    case UiPainter::kSolidFill:
    case UiPainter::kSquareFill: return Look::Smooth;
    case UiPainter::kFlatFill: return Look::Flat;
    case UiPainter::kOpaqueFill: return Look::Opaque;
    case UiPainter::kOpaqueSquareFill: return Look::OpaqueRectangles;
    default: return Look::Textured;
    }
}

bool blends(Look look) { return look != Look::Opaque && look != Look::OpaqueRectangles; }

} // namespace

// Construction and destruction both make GL calls, so the GL context must be current at each.
struct UiRenderer::Gpu {
    gl::Program textured{"ui", uiSource(shaders::kUiVertex, false).c_str(), uiSource(shaders::kUiFragment, false).c_str()};
    gl::Program solid{"ui solid", uiSource(shaders::kUiVertex, false).c_str(), uiSource(shaders::kUiSolidFragment, false).c_str()};
    gl::Program flat{"ui flat", uiSource(shaders::kUiVertex, true).c_str(), uiSource(shaders::kUiSolidFragment, true).c_str()};
    std::shared_ptr<Texture> fontAtlas;
    GLuint vao = 0;
    gl::StreamBuffer vertices{GL_ARRAY_BUFFER}, elements{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<ImDrawIdx> indices; // a list's, in batch order

    // The vertex array remembers the element buffer and, for each attribute, the array buffer
    // bound when its pointer was set. That is why both are bound first, and why render needs to
    // bind only the vertex array.
    Gpu() {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertices.name);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements.name);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
        // Colour is four bytes, normalised so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    }
    ~Gpu() { glDeleteVertexArrays(1, &vao); }

    // Flat and Opaque share a program and differ only in blending; the same holds for Smooth and
    // OpaqueRectangles.
    gl::Program& programOf(Look look) {
        switch (look) {
        case Look::Textured: return textured;
        case Look::Smooth:
        case Look::OpaqueRectangles: return solid;
        default: return flat;
        }
    }

    void render(const ImDrawData& data, glm::ivec2 size) {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Alpha has its own source factor so that coverage accumulates: 0.5 over 0.5 gives 0.5 +
        // 0.5 × 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        solid.use();
        solid.set("uScreen", glm::vec2(size));
        flat.use();
        flat.set("uScreen", glm::vec2(size));
        textured.use();
        textured.set("uScreen", glm::vec2(size));
        textured.set("uTexture", 0);
        // Must match the state just set, with the textured program in use last and blending on,
        // because the loop changes state only when the look differs from this.
        Look bound = Look::Textured;
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao);
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList* list = data.CmdLists[n];
            vertices.upload(list->VtxBuffer.Data, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)));
            // Fills `indices` with the list's indices regrouped by batch; the batches' offsets
            // count into this array, so it is what gets uploaded, not the list's own index buffer.
            const std::vector<UiBatch> batches = batchDrawList(*list, indices);
            elements.upload(indices.data(), static_cast<GLsizeiptr>(indices.size() * sizeof(ImDrawIdx)));
            for (const UiBatch& batch : batches) {
                const ImVec4 clip = batch.clip;
                // An empty or inverted clip box would draw nothing, and a negative size is an
                // error to glScissor.
                if (clip.z <= clip.x || clip.w <= clip.y) continue;
                // ImGui clips from the top, GL from the bottom: at height 720, a clip from y 100
                // to 300 starts at 720 - 300 = 420 and is 200 high.
                glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(static_cast<float>(size.y) - clip.w),
                          static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
                const auto texture = reinterpret_cast<std::intptr_t>(batch.texture);
                const Look look = lookOf(texture);
                if (look != bound) {
                    programOf(look).use();
                    // Moving between two opaque looks, or two blended ones, swaps the program but
                    // leaves blending alone.
                    if (blends(look) != blends(bound)) blends(look) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
                    bound = look;
                }
                if (look == Look::Textured) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
                // The offset is in bytes: with 16-bit indices, a batch starting at index 300
                // begins at byte 600.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex * sizeof(ImDrawIdx))));
            }
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }
};

UiRenderer::UiRenderer(Renderer& renderer) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini next to the game
    io.FontDefault = loadFont("DejaVuSans.ttf", kOverlayFontSize);
    regular_ = loadFont("DejaVuSans.ttf", kAtlasFontSize);
    bold_ = loadFont("DejaVuSans-Bold.ttf", kAtlasFontSize);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Builds the atlas from the fonts added so far, so all three are loaded before it. The pixels
    // stay owned by the atlas.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    gpu_ = std::make_unique<Gpu>();
    gpu_->fontAtlas = std::make_shared<Texture>("font atlas", w, h, Texture::Filter::Linear, Texture::Wrap::Clamp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (y * w + x) * 4;
            gpu_->fontAtlas->setPixel(x, y, Color(p[0], p[1], p[2], p[3]) / 255.0f);
        }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6.0f;
    g_current = this;
    // Both callbacks hold `this`, so they may run only while this object lives.
    renderer.addOverlay({[this](glm::ivec2 size, int superSize, std::vector<ScreenRect>& covered) { prepare(size, superSize, covered); },
                         [this](glm::ivec2 size) { draw(size); }});
}

// The pointer is cleared only if it still names this object, so destroying an older renderer
// leaves a newer one registered.
UiRenderer::~UiRenderer() {
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    if (g_current == this) g_current = nullptr;
}

UiRenderer* UiRenderer::current() { return g_current; }

void UiRenderer::prepare(glm::ivec2 outputSize, int superSize, std::vector<ScreenRect>& covered) {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 size(outputSize);
    io.DisplaySize = ImVec2(size.x, size.y);
    // ImGui needs a positive time step, and a frame may measure zero.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // The mouse is scaled to output pixels, then flipped: at scale 2 and height 1440, (100, 50)
    // becomes (200, 100) and reaches ImGui as (200, 1340).
    const glm::vec2 mouse = Input::mousePosition() * static_cast<float>(superSize);
    io.MousePos = ImVec2(mouse.x, size.y - mouse.y);
    io.MouseDown[0] = Input::getKey("mouse 0");
    io.FontGlobalScale = static_cast<float>(superSize);
    // Draw commands record the texture id as they are made, so it is set before anything is
    // painted.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(gpu_->fontAtlas->glName())));
    ImGui::NewFrame();

    // Lay out for the size drawn (a screenshot may be larger than the window), then restore.
    Canvas::setScreenSize(size);
    // The background list lies under all ImGui windows; the foreground list used for the panels
    // lies over them.
    UiPainter painter(ImGui::GetBackgroundDrawList(), regular_, bold_, size);
    const std::vector<UiEntry> entries = UiLayout::collect();
    HiddenParts hidden(entries);
    hidden.addAllTo(covered);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries paint in order, later ones on top, so each is given only the opaque parts that
        // come after it and touch its box.
        painter.setHidden(hidden.after(i, entries[i].box));
        entries[i].graphic->paint(painter, entries[i].box);
    }
    painter.setHidden({});
    UiPainter top(ImGui::GetForegroundDrawList(), regular_, bold_, size);
    for (const Panel& panel : panels_) panel(top, size);
    // Back to window size: 2560×1440 at scale 2 becomes 1280×720.
    Canvas::setScreenSize(size / static_cast<float>(superSize));

    ImGui::Render();
}

// The draw data belongs to the current context and stays valid until that context's next NewFrame.
void UiRenderer::draw(glm::ivec2 outputSize) {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    gpu_->render(*ImGui::GetDrawData(), outputSize);
}

} // namespace vd
