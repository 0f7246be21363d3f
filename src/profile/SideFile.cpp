/*
 * Loads a JSON object through SaveFile::read, and turns a missing, unreadable or malformed file
 * into an empty object.
 */
#include "profile/SideFile.h"

#include "profile/SaveFile.h"

#include <stdexcept>

namespace vd {

nlohmann::json readSideFile(const std::string& path) {
    std::optional<std::string> bytes;
    try {
        bytes = SaveFile::read(path);
    } catch (const std::runtime_error& e) {
        SaveFile::keepDamaged(path, std::nullopt, e.what());
        return nlohmann::json::object();
    }
    if (!bytes) return nlohmann::json::object();
    // With exceptions off, malformed text gives a discarded value, which fails is_object() just as
    // a valid "[1]" does.
    nlohmann::json file = nlohmann::json::parse(*bytes, nullptr, false);
    if (file.is_object()) return file;
    SaveFile::keepDamaged(path, bytes, "not a JSON object");
    return nlohmann::json::object();
}

} // namespace vd
