#pragma once
// The game's version, as the log's run header and --version name it.
#include <string_view>

namespace vd {

inline constexpr std::string_view kGameVersion = VARDUNE_VERSION; // the project's version in CMakeLists.txt;

} // namespace vd
