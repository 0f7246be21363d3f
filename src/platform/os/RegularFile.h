#pragma once
// Reads a whole file that the game or a person names (a save file, a script), taking only a
// regular file: a FIFO, a device or a folder under that name is refused at once instead of
// blocking the game for ever or reading without end.
#include <cstddef>
#include <optional>
#include <string>

namespace vd {

// The file's bytes; nullopt when nothing is at `path`. Throws std::runtime_error saying why
// when something is there but is not a regular file, cannot be read, or is over `maxBytes`.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace vd
