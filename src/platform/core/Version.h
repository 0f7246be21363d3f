#pragma once
// The game's version, as the log's run header and --version name it.
#include <string_view>

namespace vd {

inline constexpr std::string_view kGameVersion = "0.1.0";

} // namespace vd
