/*
 * Keeps one replay file per level key and decides whether a new run takes its place. offer asks
 * best for the kept run first, so an unreadable file is dealt with before the new one is written
 * to the same path.
 */
#include "replay/ReplayStore.h"

#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "profile/SaveFile.h"
#include "replay/PhysicsDigest.h"
#include "replay/ReplayFile.h"

#include <filesystem>

namespace vd {

std::string ReplayStore::path(const std::string& dataFolder, const std::string& levelKey) {
    return dataFolder + "/replays/" + levelKey + ".best";
}

std::optional<Replay> ReplayStore::best(const std::string& dataFolder, const std::string& levelKey) {
    const std::string file = path(dataFolder, levelKey);
    std::error_code ignored;
    // Looks at the entry itself without following a link, so a dangling link is not taken for a
    // missing file. Only a plain absence returns quietly; any other trouble goes on to the read,
    // which gives the reason.
    if (std::filesystem::symlink_status(file, ignored).type() == std::filesystem::file_type::not_found) return std::nullopt;
    std::string why;
    if (std::optional<Replay> replay = ReplayFile::read(file, why)) return replay;
    // Renamed aside (no bytes handed over) so that the next best run can take its place; the one
    // log line names the file, why and where it went.
    SaveFile::keepDamaged(file, std::nullopt, why);
    return std::nullopt;
}

bool ReplayStore::offer(const std::string& dataFolder, const std::string& levelKey, const Replay& run) {
    if (!run.outcome.won) return false;
    // A tie keeps the older run: against a kept 61.5 s, another 61.5 is turned down and 61.4 is
    // written. A kept run that was not won never stands in the way.
    if (const std::optional<Replay> kept = best(dataFolder, levelKey); kept && kept->outcome.won && kept->outcome.clock <= run.outcome.clock)
        return false;
    const std::string file = path(dataFolder, levelKey);
    std::error_code error;
    // A folder that already exists is no error. If it cannot be made, the write is not tried and
    // the log gives this error instead.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    std::string why;
    if (error || !ReplayFile::write(file, run, why)) {
        Log::warning("replay ", file, " not written: ", error ? error.message() : why);
        return false;
    }
    return true;
}

// The level's digest is not compared, so true says nothing about the level's content.
bool ReplayStore::current(const ReplayHeader& header) {
    return header.gameVersion == kGameVersion && header.physicsDigest == physicsDigest();
}

} // namespace vd
