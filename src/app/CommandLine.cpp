/*
 * Builds the number and path checks that options carry, and turns a parse into either an exit code
 * or leave to start the game. A check answers with an empty text to accept a value and with the
 * reason to refuse it. CLI11 raises that reason as a parse error, which parseCommandLine catches,
 * has printed and reduces to code 2.
 */
#include "app/CommandLine.h"

#include <string>

namespace vd {
namespace {

CLI::Validator rangeCheck(const NumberRange& range) {
    // The range is captured by value: numberIn and wholeNumberIn pass a temporary, which is gone
    // long before the command line is parsed.
    CLI::Validator check([range](std::string& text) { return checkNumber(text, range); }, range.describe());
    return check;
}

} // namespace

CLI::Validator numberIn(double min, double max) { return rangeCheck({min, max}); }

CLI::Validator wholeNumberIn(double min, double max) { return rangeCheck({min, max, true}); }

CLI::Validator nonEmptyPath() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); }, "PATH");
}

void useOneLineErrors(CLI::App& app) {
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        // The message quotes what was typed, which may be anything: it is cut to stay one line.
        return "error: " + quotedText(error.what(), 4 * kQuotedTextLimit) + " (see --help)\n";
    });
}

void listExitCodes(CLI::App& app) {
    app.footer("Exit codes:\n"
               "  0  the run or command ended as asked (also after --help)\n"
               "  1  a script step failed; a headless run could not save the progress; a level file failed\n"
               "     (levels validate, levels shots, edit); a profile command failed; a ride lost its bicycle;\n"
               "     an edit script's line failed; a replay did not ride to its recorded end\n"
               "  2  the command line cannot be used (a bad option or value, a script that cannot be read,\n"
               "     a level past its mode's count, a replay file that cannot be read), or no window can be opened\n"
               "  3  the --report file could not be written\n"
               "  4  the --screenshot file could not be written");
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error); // prints the help or the one-line error
        // A subcommand ends the program through a RuntimeError carrying its own code.
        if (error.get_name() == "RuntimeError" || code == 0) return code;
        // CLI11 gives different kinds of error different nonzero codes; they all become 2 here, so
        // `--level 0` and an unknown option end alike.
        return 2;
    }
}

} // namespace vd
