#include "app/CommandLine.h"

#include <string>

namespace vd {
namespace {

CLI::Validator rangeCheck(const NumberRange& range) {
    CLI::Validator check([range](std::string& text) { return checkNumber(text, range); }, range.describe());
    return check;
}

} // namespace

CLI::Validator numberIn(double min, double max) { return rangeCheck({min, max}); }

CLI::Validator wholeNumberIn(double min, double max) { return rangeCheck({min, max, true}); }

void useOneLineErrors(CLI::App& app) {
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        // The message quotes what was typed, which may be anything: it is cut to stay one line.
        return "error: " + quotedText(error.what(), 4 * kQuotedTextLimit) + " (see --help)\n";
    });
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error); // prints the help or the one-line error
        // A subcommand ends the program through a RuntimeError carrying its own code.
        if (error.get_name() == "RuntimeError" || code == 0) return code;
        return 2;
    }
}

} // namespace vd
