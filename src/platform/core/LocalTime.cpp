/*
 * Formats the system clock's current time with strftime and appends the milliseconds; local time
 * and UTC differ only in the break-down function passed in.
 */
#include "platform/core/LocalTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vd {

namespace {

std::string timeText(const char* format, std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    breakDown(&seconds, &parts);
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, format, &parts);
    // Writes over strftime's terminator: "10:22:01" gives n = 8, so ".123" starts at text + 8.
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
    return text;
}

} // namespace

std::string localTimeText(const char* format) { return timeText(format, localtime_r); }

std::string utcTimeText(const char* format) { return timeText(format, gmtime_r); }

} // namespace vd
