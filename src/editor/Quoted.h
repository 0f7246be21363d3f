#pragma once
// A text from a script or a player quoted back in a message: in double quotes, cut short and its
// control characters escaped.
#include "platform/core/NumberText.h"

#include <string>
#include <string_view>

namespace vd {

inline std::string inQuotes(std::string_view text) { return "\"" + quotedText(text) + "\""; }

} // namespace vd
