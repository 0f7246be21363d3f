/*
 * Checks how the game hands things to the operating system: opening web addresses and sharing
 * text. Address filtering is tested as a pure function first, then a real launch is observed
 * through a script that records its arguments. Sharing is tested without a window, where the text
 * ends up in the log, and with one, where it reaches the clipboard and raises a notice.
 */
#include "RenderFixture.h"

#include "platform/core/Log.h"
#include "platform/os/Application.h"
#include "platform/os/Notice.h"
#include "platform/os/Share.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <chrono>
#include <filesystem>
#include <thread>

namespace vd::test {
namespace {

TEST(OpenUrlTest, OnlyWebAddressesAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.example.com/store/apps/details?id=game", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},         // no scheme
        {"https://", false},            // no host
        {"https://-oProxyCommand=x", false}, // would read as an option
        {"https://a.com/x y", false},   // whitespace splits nothing, but is refused
        {"https://a.com/\n", false},    // control characters
        {"ftp://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::isWebAddress(c.url), c.opened) << c.url;
}

TEST(OpenUrlTest, TheOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
    TempDir dir;
    // A stand-in opener that records its arguments; a shell would have run the `touch` in the address.
    const std::string opener = dir.write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n");
    // The script has to be executable before it can be launched as a program.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Application::setUrlOpener(opener);
    const std::string url = "https://example.com/?q=$(touch%20" + dir.file("pwned") + ")";
    EXPECT_TRUE(Application::openURL(url));
    // The opener runs as a process of its own, so its output is polled for up to 200 * 10 ms = 2
    // s. Waiting for content, not mere existence, also covers the moment when the script has
    // created the file but not yet written to it.
    for (int i = 0; i < 200 && readFile(dir.file("args")).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script prints one line per argument, so an address split in two would show up as an
    // extra line.
    EXPECT_EQ(readFile(dir.file("args")), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));

    Log::Capture log;
    EXPECT_FALSE(Application::openURL("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("only http and https"));
    // The opener is a static setting and the script belongs to this test's directory, so it must
    // not stay set for later tests.
    Application::setUrlOpener("");
}

TEST(ShareTest, WithoutAWindowTheTextIsLoggedNotCopied) {
    Log::Capture log;
    EXPECT_FALSE(Share::shareText("Vardune", "https://example.com/game"));
    EXPECT_TRUE(log.contains("https://example.com/game"));
}

class ShareWindowTest : public RenderTest {};

TEST_F(ShareWindowTest, SharingCopiesToTheClipboardAndShowsANotice) {
    if (!Share::shareText("Vardune", "https://example.com/game")) GTEST_SKIP() << "this video driver has no clipboard";
    char* copied = SDL_GetClipboardText();
    // EXPECT, not ASSERT, so that a mismatch still reaches the SDL_free below; the string belongs
    // to the caller.
    EXPECT_STREQ(copied, "Vardune\nhttps://example.com/game");
    SDL_free(copied);
    // Stops here if there is no notice, because the next line dereferences it.
    ASSERT_TRUE(Notice::current());
    EXPECT_NE(Notice::current()->text.find("clipboard"), std::string::npos);
}

} // namespace
} // namespace vd::test
