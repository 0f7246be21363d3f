#pragma once
// What the game asks of the desktop: open a web page in the browser, and quit.
#include <string>

namespace vd {

class Application {
public:
    // Opens an http or https address with the desktop's opener (xdg-open), started directly with
    // the address as its one argument, never through a shell. Anything else (file:, javascript:,
    // a bare word, spaces or control characters) is refused with a log line. Returns whether the
    // opener was started.
    static bool openURL(const std::string& url);
    // Whether openURL would accept the address.
    static bool isWebAddress(const std::string& url);
    // The program that opens addresses; empty restores the desktop's own (used only while a
    // desktop session is there).
    static void setUrlOpener(std::string program);

    // Ends the game at the end of this frame.
    static void quit();
};

} // namespace vd
