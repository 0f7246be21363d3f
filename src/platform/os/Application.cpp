/*
 * Checks an address, then starts a separate program to open it, without waiting for that program
 * to end. The pids of started programs stay in a list shared by the calls, and each new launch
 * first clears out those that have finished. Quitting is handed to the engine if one exists.
 */
#include "platform/os/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace vd {
namespace {

std::string g_opener; // empty: the desktop's own
std::vector<pid_t> g_openers; // started openers, reaped once they end

bool hasDesktop() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void reapFinishedOpeners() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so that pid stays. A reaped
    // child or an error gives another value and drops the entry.
    std::erase_if(g_openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

bool Application::isWebAddress(const std::string& url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '-') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void Application::setUrlOpener(std::string program) { g_opener = std::move(program); }

bool Application::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warning("Refused to open '", url, "': only http and https addresses are opened");
        return false;
    }
    // The desktop check applies to the default opener alone; a program set by setUrlOpener() is
    // started without one.
    if (g_opener.empty() && !hasDesktop()) {
        Log::info("No desktop session to open ", url);
        return false;
    }
    reapFinishedOpeners();
    const std::string program = g_opener.empty() ? "xdg-open" : g_opener;
    // The array holds bare pointers into `program` and `url`, so both must live until the spawn
    // has returned.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::warning("Could not start ", program, " to open ", url);
        return false;
    }
    g_openers.push_back(pid);
    Log::info("Opening ", url);
    return true;
}

void Application::quit() {
    Log::info("Quit");
    if (Engine::exists()) Engine::current().quit();
}

} // namespace vd
