#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace vd {
namespace {

struct LogState {
    std::unique_ptr<std::ofstream> file;
    std::vector<Log::Capture*> captures;
    bool quiet = false;
};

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

} // namespace

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    for (Capture* capture : s.captures) capture->add(std::string(line));
    if (!s.quiet) std::cerr << "[" << levelName(level) << "] " << line << '\n';
    if (s.file && *s.file) {
        *s.file << "[" << levelName(level) << "] " << line << '\n';
        s.file->flush();
    }
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        std::cerr << "[warning] cannot open the log file " << path << '\n';
    }
}

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

Log::Capture::Capture() { state().captures.push_back(this); }

Log::Capture::~Capture() {
    auto& captures = state().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool Log::Capture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace vd
