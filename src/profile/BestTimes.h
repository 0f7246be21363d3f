#pragma once
// Each level's best finishing time, kept in a file of its own beside the profile
// ("BestTimes.json": level key to seconds), since the profile's own format has one `BestTime` for
// the whole game and nothing reads it. A file that cannot be read is kept aside (as a damaged save
// file is) and the times start over; an entry that is not a time is skipped with a warning.
#include <map>
#include <optional>
#include <string>

namespace vd {

class BestTimes {
public:
    static constexpr const char* kFileName = "BestTimes.json";

    // The folder's file, or no times when there is none (or it is kept aside as unreadable).
    static BestTimes load(const std::string& folder);
    // Writes the file atomically; false (logged) when it could not be written.
    bool save(const std::string& folder) const;

    std::optional<float> best(const std::string& level) const; // s
    // Keeps `seconds` as the level's best when it beats the one kept (or is the first); true then.
    bool offer(const std::string& level, float seconds);

private:
    std::map<std::string, float> times_;
};

} // namespace vd
