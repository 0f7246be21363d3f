/*
 * Holds a single text and the time it ends; a new notice replaces the one before it.
 */
#include "platform/os/Notice.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace vd {
namespace {
std::string g_text;
double g_until = -1.0; // real time, s
} // namespace

void Notice::show(std::string text, float seconds) {
    g_text = std::move(text);
    g_until = Time::realtimeSinceStartup() + seconds;
}

std::optional<Notice::Shown> Notice::current() {
    const double left = g_until - Time::realtimeSinceStartup();
    if (left <= 0.0 || g_text.empty()) return std::nullopt;
    // With 2 s left the opacity is capped at 1; with 0.25 s left it is 0.5.
    return Shown{g_text, static_cast<float>(std::min(1.0, left / 0.5))};
}

} // namespace vd
