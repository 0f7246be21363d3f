#pragma once
// Runs the built vardune binary with arguments (no shell) and collects its exit code and output.
#include <string>
#include <vector>

namespace vd::test {

struct RunResult {
    int exitCode = -1;
    std::string out; // stdout
    std::string err; // stderr
};

// The built binary's path.
const char* vardunePath();
RunResult runVardune(const std::vector<std::string>& args);
// The same for a program at `path` (a copy of vardune elsewhere).
RunResult runProgram(const std::string& path, const std::vector<std::string>& args);

} // namespace vd::test
