#include "platform/core/Log.h"

#include "platform/core/LocalTime.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>

namespace vd {
namespace {

struct LogState {
    std::unique_ptr<std::ofstream> file;
    std::string path;
    std::uintmax_t size = 0; // bytes in the file
    std::vector<Log::Capture*> captures;
    bool quiet = false;
    bool unwritableTold = false; // stderr has said once that the file takes no lines
};

// Built on first use, so logging also works during the start-up of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

// Says once per file on stderr (whatever the quiet switch) that its lines are not kept: a full
// disk or a folder that cannot be written would otherwise leave an empty log without a word.
void tellUnwritable(LogState& s, const char* why) {
    if (std::exchange(s.unwritableTold, true)) return;
    std::cerr << "[warning] cannot write the log file " << s.path << " (" << why << "); its lines go to stderr only\n";
}

// Opens the file for appending, first moving a full one to "<path>.1" (replacing the older one).
void open(LogState& s, bool full) {
    s.file.reset();
    std::error_code error;
    s.size = std::filesystem::file_size(s.path, error);
    if (error) s.size = 0;
    if (full || s.size >= Log::kRotateBytes) {
        std::filesystem::rename(s.path, Log::rotatedPath(s.path), error);
        s.size = 0;
    }
    s.file = std::make_unique<std::ofstream>(s.path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        tellUnwritable(s, std::strerror(errno));
    }
}

} // namespace

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    for (Capture* capture : s.captures) capture->add(std::string(line));
    if (!s.quiet) std::cerr << "[" << levelName(level) << "] " << line << '\n';
    writeFile(level, line);
}

void Log::writeFile(LogLevel level, std::string_view line) {
    LogState& s = state();
    if (!s.file) return;
    const std::string text = localTimeText("%Y-%m-%d %H:%M:%S") + " [" + levelName(level) + "] " + std::string(line) + "\n";
    if (s.size > 0 && s.size + text.size() > kRotateBytes) open(s, true);
    if (!s.file) return;
    s.file->clear(); // a line lost to a full disk does not stop the next ones once there is room
    *s.file << text;
    s.file->flush();
    if (!*s.file) return tellUnwritable(s, std::strerror(errno));
    s.size += text.size();
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    s.file.reset();
    s.path = path;
    s.unwritableTold = false;
    if (!path.empty()) open(s, false);
}

void Log::beginRun(std::string_view description) {
    // A line that stands out between runs in the file; the terminal shows one run anyway.
    writeFile(LogLevel::Info, "==== " + std::string(description));
}

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

Log::Capture::Capture() { state().captures.push_back(this); }

Log::Capture::~Capture() {
    auto& captures = state().captures;
    // Removed by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool Log::Capture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace vd
