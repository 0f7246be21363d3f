#pragma once
// The save files for people: as JSON (what `vardune profile dump` prints and the --report's
// "profile" section holds), read and written back, and written from that JSON.
#include "profile/PlayerDataSerializeable.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vd {

// Any stream's root as JSON; throws nrbf::FormatError.
nlohmann::ordered_json saveFileToJson(std::string_view bytes);
// The live profile as its file would dump.
nlohmann::ordered_json profileToJson(const PlayerDataSerializeable& profile);
// A profile or promotion file read into its records and written back; throws nrbf::FormatError,
// also for a stream whose root is neither.
std::string rewriteSaveFile(std::string_view bytes);
// A profile or promotion file from the dump's JSON, chosen by its "$class". Every member must be
// there with a value of its type; a key the record does not know, or a profile the game would
// not read (a list missing), is refused. A list without "NAME._capacity" is laid out as if built
// by appending. Throws std::runtime_error naming the key that is wrong.
std::string saveFileFromJson(const nlohmann::ordered_json& json);

} // namespace vd
