/*
 * Forks and execs a program with its stdout and stderr redirected to files in a temporary folder,
 * waits for it, then reads both files back. Files rather than pipes mean a child with much output
 * cannot block on a full pipe while the parent only waits.
 */
#include "support/RunBinary.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vd::test {

const char* vardunePath() { return VARDUNE_BINARY_PATH; }

RunResult runVardune(const std::vector<std::string>& args) { return runProgram(vardunePath(), args); }

RunResult runProgram(const std::string& path, const std::vector<std::string>& args) {
    TempDir capture;
    const std::string outPath = capture.file("stdout"), errPath = capture.file("stderr");
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    // These pointers borrow argv's strings, so argv must stay unchanged until execv, which also
    // needs the closing null.
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    RunResult result;
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    // A failed fork or a child killed by a signal leaves exitCode at -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

} // namespace vd::test
