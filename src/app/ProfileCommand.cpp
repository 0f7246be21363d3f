#include "app/ProfileCommand.h"

#include "platform/os/AtomicFile.h"
#include "profile/SaveFile.h"
#include "profile/SaveFileTools.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace vd {
namespace {

struct Paths {
    std::string in;
    std::string out;
};

std::string readSaveFile(const std::string& path) {
    std::optional<std::string> bytes = SaveFile::read(path);
    if (!bytes) throw std::runtime_error("no such file");
    return std::move(*bytes);
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::string error;
    if (!AtomicFile::replace(path, bytes, error)) throw std::runtime_error(error);
}

int dump(const Paths& p) {
    std::cout << saveFileToJson(readSaveFile(p.in)).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

int copy(const Paths& p) {
    const std::string bytes = rewriteSaveFile(readSaveFile(p.in));
    writeFile(p.out, bytes);
    return 0;
}

int encode(const Paths& p) {
    std::ifstream in(p.in, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
    writeFile(p.out, saveFileFromJson(json));
    return 0;
}

// Runs one action; any failure is one line on stderr and exit code 1.
[[noreturn]] void run(int (*action)(const Paths&), const Paths& paths) {
    int code = 1;
    try {
        code = action(paths);
    } catch (const std::exception& error) {
        std::cerr << "error: " << paths.in << ": " << error.what() << '\n';
    }
    throw CLI::RuntimeError(code); // ends the program quietly with this code
}

} // namespace

void addProfileCommand(CLI::App& app) {
    auto* profile = app.add_subcommand("profile", "Inspect and repair save files (GameState.Gd, Promodata.Gd)");
    profile->require_subcommand(1);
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
