#pragma once
// The gameplay scene's side of the replays: each story, race or lap ride is recorded and, once
// won faster than the level's kept best (or first), kept as its best run; or, when a replay is
// loaded to be played, the ride is set up as recorded and driven by it instead.
#include "replay/ReplayData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vd {

class controlHub;
struct LevelData;

// The seed the run's random numbers started from, written into each recording.
void setReplaySeed(std::uint64_t seed);
// The replay the next gameplay scene plays instead of recording; null records again.
void setReplayToPlay(std::shared_ptr<const Replay> replay);
// What the played replay came to once its last frame ran.
const std::optional<RunOutcome>& playedOutcome();

// Records or plays the ride the scene is being built for (nothing in free riding).
void startRaceReplay(controlHub& hub, const LevelData* played);

// The riders' bodies, the race clock and the counts as they stand: the end of a replayed run
// must match the recorded one in every bit.
RunOutcome raceOutcome();

} // namespace vd
