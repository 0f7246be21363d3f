#pragma once
// The replay file's bytes (the layout is in README.md beside this file). Reading is strict: a
// file that is damaged, cut short, of another format version or not a replay at all is refused
// with the reason, never half read.
#include "replay/ReplayData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

class ReplayFile {
public:
    static constexpr std::uint16_t kFormatVersion = 1;
    static constexpr std::size_t kMaxBytes = 16u << 20;       // far over any run's recording
    static constexpr std::size_t kMaxFrames = 4'000'000;       // over 18 hours at 60 frames a second
    static constexpr std::size_t kMaxSteps = 4'000'000;        // 22 hours of physics steps

    static std::string encode(const Replay& replay);
    // The replay, or nothing with `why` saying what is wrong and where.
    static std::optional<Replay> decode(std::string_view bytes, std::string& why);

    // The file at `path`; nothing with `why` (not naming the file) when it is missing or refused.
    static std::optional<Replay> read(const std::string& path, std::string& why);
    // The CRC-32 the file ends with, of every byte before it.
    static std::uint32_t checksum(std::string_view bytes);
    // Replaces the file atomically (temporary file, flushed, renamed); false with `why` on failure.
    static bool write(const std::string& path, const Replay& replay, std::string& why);
};

} // namespace vd
