/*
 * Hands screenshot requests from callers to the drawing side through one first-in, first-out
 * queue, and writes finished pixels as PNG. Caller and queue share each request object, so the
 * caller learns the outcome from its flags.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <stb_image_write.h>

namespace vd {
namespace {
std::deque<std::shared_ptr<ScreenshotRequest>>& pending() {
    static std::deque<std::shared_ptr<ScreenshotRequest>> queue;
    return queue;
}
} // namespace

std::shared_ptr<const ScreenshotRequest> Screenshot::capture(const std::string& path, int superSize) {
    auto request = std::make_shared<ScreenshotRequest>();
    request->path = path;
    // Zero or a negative factor becomes 1, and 20 becomes 8.
    request->superSize = std::clamp(superSize, 1, 8);
    pending().push_back(request);
    return request;
}

std::shared_ptr<ScreenshotRequest> Screenshot::takePending() {
    if (pending().empty()) return nullptr;
    auto request = pending().front();
    pending().pop_front();
    return request;
}

void Screenshot::failPending(const std::string& why) {
    for (auto& request : pending()) {
        // ok stays false, which tells this end from a success.
        request->done = true;
        request->error = why;
    }
    pending().clear();
}

bool Screenshot::writePng(const std::string& path, int width, int height, const unsigned char* rgb,
                          std::string& error) {
    // With an error code, a failed folder creation does not throw; the write below then fails and
    // reports it.
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb, width * 3)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace vd
