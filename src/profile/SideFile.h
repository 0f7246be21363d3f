#pragma once
// A small JSON file of the player's beside the profile (settings, records): read whole as one
// JSON object. A file that cannot be read, or is not an object, is kept aside as a damaged save
// file is, and reads as empty, so that what the player had can still be recovered by hand.
#include <nlohmann/json.hpp>
#include <string>

namespace vd {

// The file's object; an empty one when there is no file or it was kept aside.
nlohmann::json readSideFile(const std::string& path);

} // namespace vd
