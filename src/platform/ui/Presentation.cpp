#include "platform/ui/Presentation.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/input/InputDevices.h"
#include "platform/os/Notice.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DevOverlay.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRenderer.h"

#include <nlohmann/json.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vd {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f; // s

// The software rasteriser takes and frees its scenes' memory every frame; by default the C
// library hands freed memory at the top of the heap back to the system, and unmaps big blocks
// (mapped on their own) as they are freed, so the next frame faults them in again, page by page.
// Kept in the heap, it is reused.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// The current notice in a dark pill near the bottom of the screen.
void drawNotice(UiPainter& painter, glm::vec2 size) {
    const auto notice = Notice::current();
    if (!notice) return;
    const float scale = size.y / 720.0f;
    const glm::vec2 text = painter.measure(notice->text, 26.0f * scale, FontStyle::Bold);
    const glm::vec2 centre(size.x * 0.5f, 90.0f * scale);
    const glm::vec2 half = text * 0.5f + glm::vec2(24.0f, 14.0f) * scale;
    painter.rect({centre - half, centre + half}, rgb(0x111820, 0.85f * notice->opacity), half.y);
    TextStyle style;
    style.size = 26.0f * scale;
    style.color = withAlpha(rgb(0xFFFFFF), notice->opacity);
    painter.text(notice->text, {centre - half, centre + half}, style);
}

// The device, or the offline mix into a WAV file when one is asked for.
bool startAudio(Engine& engine, const PresentationOptions& options, std::string& error) {
    if (options.audioOutPath.empty()) {
        engine.addSystem<AudioMixer>(options.window ? AudioOutput::Device : AudioOutput::Silent);
        return true;
    }
    auto wav = std::make_shared<WavWriter>(options.audioOutPath, AudioMixer::kSampleRate);
    if (!wav->ok()) {
        error = "--audio-out: " + wav->error();
        return false;
    }
    engine.addSystem<AudioMixer>(AudioOutput::Capture, [wav](const float* stereo, int frames) { wav->write(stereo, frames); });
    return true;
}

} // namespace

Presentation* Presentation::start(Engine& engine, const PresentationOptions& options, std::string& error) {
    if (!options.window) {
        if (!options.screenshotPath.empty()) {
            error = "--screenshot needs the window: run without --headless (SDL_VIDEODRIVER=offscreen draws without a display)";
            return nullptr;
        }
        if (!startAudio(engine, options, error)) return nullptr;
        Presentation& headless = engine.addSystem<Presentation>(options, nullptr);
        engine.addSystem<UiInput>();
        return &headless;
    }
    std::unique_ptr<Window> window = Window::open(WindowOptions{}, error);
    if (!window) {
        error += "; run `vardune --headless` to play without a window";
        return nullptr;
    }
    // The sound starts once there is a window to play it in.
    if (!startAudio(engine, options, error)) return nullptr;
    Window& shown = *window;
    keepFreedMemory();
    Presentation& presentation = engine.addSystem<Presentation>(options, std::move(window));
    engine.addSystem<InputDevices>();
    engine.addSystem<UiInput>();
    Renderer& renderer = engine.addSystem<Renderer>(shown);
    presentation.ui_ = std::make_unique<UiRenderer>(renderer);
    presentation.ui_->addPanel(drawNotice);
    DevOverlay::install(*presentation.ui_);
    Canvas::setScreenSize(glm::vec2(shown.drawableSize()));
    engine.setRendering(true);
    Report::addSection("render", [](nlohmann::json& out) {
        const Renderer* r = Renderer::current();
        out = {{"quality", QualitySettings::getQualityLevel()},
               {"draw_calls", r ? r->lastFrame().drawCalls : 0},
               {"triangles", r ? r->lastFrame().triangles : 0},
               {"culled", r ? r->lastFrame().culled : 0},
               {"pixels_left_out", r ? r->lastFrame().pixelsLeftOut : 0},
               {"gl_renderer", Window::current() ? Window::current()->rendererName() : ""}};
    });
    return &presentation;
}

Presentation::Presentation(PresentationOptions options, std::unique_ptr<Window> window)
    : options_(std::move(options)), window_(std::move(window)) {}

// The window goes last: GPU objects freed after it see no context and are dropped.
Presentation::~Presentation() {
    ui_.reset();
    window_.reset();
}

float Presentation::frameSeconds() {
    if (!window_ || options_.fixedFrameTime) return kHeadlessFrame;
    const auto now = std::chrono::steady_clock::now();
    const float seconds = lastFrame_ == std::chrono::steady_clock::time_point{}
                              ? kHeadlessFrame
                              : std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    return seconds;
}

void Presentation::pollInput() {
    if (options_.screenshotPath.empty() || shot_) return;
    // Game time has not yet moved on in this part of the frame: this frame ends at time + deltaTime.
    const bool due = options_.screenshotTime ? Time::time() + Time::deltaTime() + 1e-9 >= *options_.screenshotTime
                                             : Time::frameCount() >= options_.screenshotFrame.value_or(2);
    if (due) shot_ = Screenshot::capture(options_.screenshotPath);
}

bool Presentation::screenshotFailed() const {
    return !options_.screenshotPath.empty() && (!shot_ || !shot_->done || !shot_->ok);
}

} // namespace vd
