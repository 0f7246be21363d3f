/*
 * Runs the three save-file actions behind `vardune profile`. Each reads its whole input under a
 * size limit, converts it in memory, then prints the result or replaces the output file. The
 * subcommand callbacks hand an action to run, which turns exceptions into one stderr line and
 * leaves by throwing the exit code. Trouble with a path travels as FileFailure so that the right
 * file is named; other failures are put down to the input.
 */
#include "app/ProfileCommand.h"

#include "platform/core/NumberText.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/RegularFile.h"
#include "profile/SaveFileTools.h"
#include "profile/nrbf/NrbfDocument.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vd {
namespace {

struct Paths {
    std::string in;
    std::string out;
};

// A failure that is about one file: the message names that file.
struct FileFailure : std::runtime_error {
    FileFailure(std::string path, const std::string& what) : std::runtime_error(what), file(std::move(path)) {}
    std::string file;
};

constexpr std::size_t kMaxJsonBytes = 64u << 20;

std::string readInput(const std::string& path, std::size_t maxBytes) {
    std::optional<std::string> bytes;
    try {
        bytes = readRegularFile(path, maxBytes);
    } catch (const std::exception& error) {
        throw FileFailure(path, error.what());
    }
    if (!bytes) throw FileFailure(path, "no such file");
    return std::move(*bytes);
}

std::string readSaveFile(const std::string& path) { return readInput(path, nrbf::Document::kMaxStreamBytes); }

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    // With the error_code overload a failed lookup counts as "not a folder", so replace gets to
    // report the real trouble.
    if (std::filesystem::is_directory(path, ignored)) throw FileFailure(path, "it is a folder; name the file to write");
    std::string error;
    if (!AtomicFile::replace(path, bytes, error)) throw FileFailure(path, error);
}

int dump(const Paths& p) {
    // The replace handler turns invalid UTF-8 in a string into U+FFFD; the default handler would
    // throw instead.
    std::cout << saveFileToJson(readSaveFile(p.in)).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

int copy(const Paths& p) {
    // The new bytes are complete before writeFile starts, so input that fails to decode leaves the
    // output file as it was.
    const std::string bytes = rewriteSaveFile(readSaveFile(p.in));
    writeFile(p.out, bytes);
    return 0;
}

int encode(const Paths& p) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(readInput(p.in, kMaxJsonBytes));
    writeFile(p.out, saveFileFromJson(json));
    return 0;
}

// Runs one action; any failure is one line on stderr, naming the file it is about, and exit code 1.
[[noreturn]] void run(int (*action)(const Paths&), const Paths& paths) {
    int code = 1;
    try {
        code = action(paths);
    } catch (const FileFailure& error) {
        std::cerr << "error: " << error.file << ": " << quotedText(error.what(), 4 * kQuotedTextLimit) << '\n';
    } catch (const std::exception& error) {
        // What the input holds: a decoding fault with its byte offset, or a wrong JSON member.
        std::cerr << "error: " << paths.in << ": " << quotedText(error.what(), 4 * kQuotedTextLimit) << '\n';
    }
    // This stands outside the try block because CLI::RuntimeError derives from std::exception: the
    // handler above would catch it.
    throw CLI::RuntimeError(code); // ends the program quietly with this code
}

} // namespace

void addProfileCommand(CLI::App& app) {
    auto* profile = app.add_subcommand("profile", "Inspect and repair save files (GameState.Gd, Promodata.Gd)");
    profile->require_subcommand(1);
    // The options bind to these strings and the callbacks run after this function has returned, so
    // each callback holds a share. One Paths serves all three, since exactly one subcommand is
    // accepted.
    auto paths = std::make_shared<Paths>();

    auto* dumpCommand = profile->add_subcommand("dump", "Print a save file's contents as JSON");
    dumpCommand->add_option("FILE", paths->in, "A profile or promotion file")->required();
    dumpCommand->callback([paths] { run(dump, *paths); });

    auto* copyCommand = profile->add_subcommand("copy", "Read a save file and write it back to another file");
    copyCommand->add_option("IN", paths->in, "The file to read")->required();
    copyCommand->add_option("OUT", paths->out, "The file to write")->required();
    copyCommand->callback([paths] { run(copy, *paths); });

    auto* encodeCommand = profile->add_subcommand("encode", "Write a save file from JSON in the shape `dump` prints");
    encodeCommand->add_option("JSON", paths->in, "The JSON file")->required();
    encodeCommand->add_option("OUT", paths->out, "The save file to write")->required();
    encodeCommand->callback([paths] { run(encode, *paths); });
}

} // namespace vd
