#pragma once
// Sharing on the desktop: the text goes to the clipboard and a notice says so (a phone would
// open its share sheet instead).
#include <string>

namespace vd {

class Share {
public:
    // Returns whether the text reached the clipboard (it cannot without a window).
    static bool shareText(const std::string& subject, const std::string& text);
};

} // namespace vd
