#pragma once
// Screenshots to PNG. A request is taken by the renderer at the end of the next drawn frame, at
// `superSize` times the window's resolution (the UI scales with it). Headless runs draw nothing,
// so their requests fail with a message instead of waiting for ever.
#include <memory>
#include <string>

namespace vd {

struct ScreenshotRequest {
    std::string path;
    int superSize = 1;
    bool done = false;
    bool ok = false;
    std::string error; // why it failed
};

class Screenshot {
public:
    static std::shared_ptr<const ScreenshotRequest> capture(const std::string& path, int superSize = 1);
    // The renderer takes the oldest waiting request; nothing when none waits.
    static std::shared_ptr<ScreenshotRequest> takePending();
    // Fails every waiting request (no renderer will take them).
    static void failPending(const std::string& why);
    // Writes rows of RGB pixels, top row first; false with `error` set when the file cannot be written.
    static bool writePng(const std::string& path, int width, int height, const unsigned char* rgb, std::string& error);
};

} // namespace vd
