#pragma once
// What a run shows and hears. Headless: the UI's pointer handling and a silent mixer only. In a
// window: the window and GL renderer, the UI renderer with notices and the developer overlay, the
// input devices and sound. Either can write its mix to a WAV file instead (--audio-out). Also takes `--screenshot` at the chosen frame.
#include "platform/core/Engine.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vd {

class Window;
class UiRenderer;

struct PresentationOptions {
    bool window = false;
    std::string screenshotPath;               // empty: none
    std::optional<std::int64_t> screenshotFrame; // the frame to take it on (default: the second)
    std::optional<double> screenshotTime;         // or the frame that reaches this game time (s)
    bool fixedFrameTime = false;                  // a window's frames last 1/60 s too (repeatable screenshots)
    std::string audioOutPath = {};                // the mix is written to this WAV file instead of a device
};

class Presentation : public EngineSystem {
public:
    // Adds the systems to the engine. Returns nullptr and a one-line reason when the window
    // cannot open (no display) or a screenshot is asked of a headless run.
    static Presentation* start(Engine& engine, const PresentationOptions& options, std::string& error);
    Presentation(PresentationOptions options, std::unique_ptr<Window> window);
    ~Presentation() override;

    // The length of the frame about to run: 1/60 s headless (or with a fixed frame time), the
    // wall time since the last frame in a window.
    float frameSeconds();
    // The screenshot asked for on the command line failed (or was never taken).
    bool screenshotFailed() const;

    void pollInput() override;

private:
    PresentationOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<UiRenderer> ui_;
    std::shared_ptr<const struct ScreenshotRequest> shot_;
    std::chrono::steady_clock::time_point lastFrame_{};
};

} // namespace vd
