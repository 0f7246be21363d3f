#pragma once
// What every vardune command shares on its command line: number options checked for a finite
// value in their range, and option errors as one "error: " line with exit code 2.
#include "platform/core/NumberText.h"

#include <CLI/CLI.hpp>
#include <optional>

namespace vd {

// A check for a number option: refuses "nan", "inf", text and values outside [min, max],
// naming the allowed values ("--seconds: must be a number from 0 to 3600, not 'nan'").
CLI::Validator numberIn(double min, double max);
CLI::Validator wholeNumberIn(double min, double max);
// A check for a file or folder option: an empty path is refused, not taken as "none" or "here".
CLI::Validator nonEmptyPath();

// Makes every later command line error on `app` and its subcommands one line; set it before
// adding the subcommands, which copy it.
void useOneLineErrors(CLI::App& app);

// The exit codes of vardune and its subcommands, listed under --help.
void listExitCodes(CLI::App& app);

// Parses the command line and runs the subcommand it names. Returns nothing when the game itself
// is to run, else the exit code to end with: a subcommand's own, 0 after --help, 2 for a command
// line that cannot be used.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

} // namespace vd
