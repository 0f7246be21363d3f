#pragma once
// Debug log lines at three levels, written to stderr and to vardune.log in the data folder. In
// the file each line has its local time, each run begins with a header line, and the file is
// kept small: past 1 MB it becomes "vardune.log.1" (replacing the older one) and a new one starts.
// Tests capture lines with Log::Capture instead of reading stderr.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <typename... Args> static void info(const Args&... args) { write(LogLevel::Info, join(args...)); }
    template <typename... Args> static void warning(const Args&... args) { write(LogLevel::Warning, join(args...)); }
    template <typename... Args> static void error(const Args&... args) { write(LogLevel::Error, join(args...)); }

    static void write(LogLevel level, std::string_view line);
    // Appends every later line to this file (empty path: stop writing to a file).
    static void setFile(const std::string& path);
    // The line that starts a run in the file: what runs and how it was started.
    static void beginRun(std::string_view description);
    static constexpr std::uintmax_t kRotateBytes = 1u << 20;
    static std::string rotatedPath(const std::string& path) { return path + ".1"; }
    // Silences stderr (the lines still reach the file and any capture).
    static void setQuiet(bool quiet);

    // Collects every line written while it lives; captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& lines() const { return lines_; }
        bool contains(std::string_view text) const;
        void add(std::string line) { lines_.push_back(std::move(line)); }

    private:
        std::vector<std::string> lines_;
    };

private:
    static void writeFile(LogLevel level, std::string_view line);
    template <typename... Args> static std::string join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

} // namespace vd
