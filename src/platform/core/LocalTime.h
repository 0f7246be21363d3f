#pragma once
// The wall clock as people read it, for log lines and file names.
#include <string>

namespace vd {

// Now in local time in a strftime format, followed by ".mmm" milliseconds:
// "%Y-%m-%d %H:%M:%S" gives "2026-12-24 10:22:01.123".
std::string localTimeText(const char* format);
// The same in UTC: "%Y-%m-%dT%H:%M:%S" gives "2026-12-24T10:22:01.123".
std::string utcTimeText(const char* format);

} // namespace vd
