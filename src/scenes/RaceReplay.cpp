/*
 * Connects a story or race ride to the replay deck, which either records it under a header
 * identifying game, level and bicycle or plays a loaded replay through the same hooks. Those hooks
 * translate between flag bits and the scene's start, reset and pause, and the ride's end state is
 * condensed into a digest for comparison. The seed and the replay to play are file-wide state, so
 * both must be set before startRaceReplay runs.
 */
#include "scenes/RaceReplay.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "platform/os/DataFolder.h"
#include "platform/os/RegularFile.h"
#include "platform/physics/Rigidbody.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "race/HudMenuManager.h"
#include "race/Level.h"
#include "race/LevelsManager.h"
#include "race/ReadyToGO.h"
#include "race/RunSummary.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"
#include "replay/Digest.h"
#include "replay/PhysicsDigest.h"
#include "replay/ReplayDeck.h"
#include "replay/ReplayStore.h"
#include "scenes/FreeRide.h"
#include "scenes/LevelFile.h"
#include "scenes/RaceReport.h"

namespace vd {
namespace {

std::uint64_t rideSeed = 0;
// Stays set after a ride, so a later story or race scene plays it again until null is set.
std::shared_ptr<const Replay> toPlay;
std::optional<RunOutcome> reached;

std::uint64_t levelFileDigest(const LevelData& level) {
    try {
        // A read that returns nothing or throws a standard exception ends in 0 instead of stopping
        // the scene's build.
        if (const auto text = readRegularFile(BuildSettings::assetDir() + "/levels/" + level.file, kMaxLevelFileBytes))
            return Digest().bytes(*text).value();
    } catch (const std::exception&) {
    }
    return 0; // a level built in code (tests): no file to tell apart
}

ReplayHeader rideHeader(const LevelData& level) {
    ReplayHeader h;
    h.gameVersion = std::string(kGameVersion);
    h.physicsDigest = physicsDigest();
    h.levelDigest = levelFileDigest(level);
    h.mode = static_cast<std::uint8_t>(MConstants::CurrentGameMode);
    h.level = static_cast<std::uint16_t>(MConstants::CurrentLevelNumber);
    h.vehicle = static_cast<std::uint8_t>(selectedBicycle());
    // Bicycle numbers count from 1 and the list from 0: bicycle 3 reads entry 2. With no profile
    // or list, or a number past its end, upgradeLevel keeps the header's default. The clamp fits
    // the level into one byte, so 300 is stored as 255.
    if (PlayerDataController::Instance)
        if (const auto& cars = PlayerDataController::Instance->playerData.CarsList; cars && h.vehicle <= cars->size())
            h.upgradeLevel = static_cast<std::uint8_t>(std::clamp((*cars)[h.vehicle - 1u].UpgradeLevel, 0, 255));
    h.seed = rideSeed;
    return h;
}

void addBody(Digest& d, const GameObject& bike) {
    d.add(bike.transform().position()).add(bike.transform().rotation());
    if (const auto* body = bike.getComponent<Rigidbody>()) d.add(body->velocity()).add(body->angularVelocity());
}

// The ride's flow, read and played through the scene's start sequence, the spawner's reset and
// the pause menu.
ReplayDeck::Ride raceRide() {
    // Shared by both flow hooks. raceRide runs before the scene has added its ReadyToGO, so the
    // lookup waits for first use.
    struct Panels {
        ObjectRef<ReadyToGO> ready;
        int resetsSeen = 0;
        ReadyToGO* startSequence() {
            if (!ready) ready = GameObject::findObjectOfType<ReadyToGO>();
            return ready.get();
        }
    };
    auto panels = std::make_shared<Panels>();
    const auto paused = [] {
        const Velk_Demo* spawner = Velk_Demo::instance.get();
        return spawner && spawner->PauseMenu && spawner->PauseMenu->activeSelf();
    };
    const auto flow = [panels, paused]() -> std::uint8_t {
        std::uint8_t bits = 0;
        if (const ReadyToGO* r = panels->startSequence(); r && r->started()) bits |= kStarted;
        // Comparing counts reports a reset once: going from 1 to 2 sets kReset on this read, not
        // on the next. Reading therefore changes state, and two resets between reads give a single
        // bit.
        if (const Velk_Demo* spawner = Velk_Demo::instance.get(); spawner && spawner->resetCount != panels->resetsSeen) {
            panels->resetsSeen = spawner->resetCount;
            bits |= kReset;
        }
        return paused() ? bits | kPaused : bits;
    };
    // kStarted and kPaused are states, acted on only where the scene differs from them; kReset is
    // an event, and each call carrying it resets the bicycle.
    const auto setFlow = [panels, paused](std::uint8_t bits) {
        if (ReadyToGO* r = panels->startSequence(); r && (bits & kStarted) && !r->started()) r->StartGame();
        Velk_Demo* spawner = Velk_Demo::instance.get();
        if (!spawner) return;
        if (bits & kReset) spawner->ResetCar();
        if ((bits & kPaused) && !paused()) spawner->PauseGame();
        if (!(bits & kPaused) && paused() && HudMenuManager::instance) HudMenuManager::instance->Resume();
    };
    return {[] { return MConstants::isGameOver; }, raceOutcome, flow, setFlow};
}

} // namespace

void setReplaySeed(std::uint64_t seed) { rideSeed = seed; }
void setReplayToPlay(std::shared_ptr<const Replay> replay) { toPlay = std::move(replay); }
const std::optional<RunOutcome>& playedOutcome() { return reached; }

RunOutcome raceOutcome() {
    RunOutcome o;
    o.won = MConstants::isGameOver && MConstants::isPlayerWin;
    o.clock = Timer::Instance ? Timer::Instance->time : 0.0f;
    const Level* level = LevelsManager::instance ? LevelsManager::instance->playedLevel() : nullptr;
    o.checkpoints = static_cast<std::uint16_t>(level ? checkpointsPassed(level->gameObject()) : 0);
    // The order of the additions shapes the digest, so changing it makes earlier recordings end on
    // a different value.
    Digest d;
    d.add(o.clock).add(static_cast<std::uint64_t>(o.checkpoints)).add(static_cast<std::uint64_t>(o.won));
    if (HudMenuManager::instance) d.add(HudMenuManager::instance->currentHealth);
    if (const Velk_Demo* spawner = Velk_Demo::instance.get()) {
        d.add(static_cast<std::uint64_t>(spawner->resetCount));
        if (const GameObject* bike = spawner->newVehicle.get()) addBody(d, *bike);
        for (const auto& rider : spawner->Aivechicles)
            if (const GameObject* ai = rider.get()) addBody(d, *ai);
    }
    o.stateDigest = d.value();
    return o;
}

void startRaceReplay(controlHub& hub, const LevelData* played) {
    ReplayDeck* deck = ReplayDeck::current();
    if (!deck || !played || MConstants::CurrentGameMode == GAME_MODES::FREE) return;
    if (toPlay) {
        // Clears the previous result, so playedOutcome stays empty until this replay ends.
        reached.reset();
        deck->play(*toPlay, hub, raceRide(), [](const RunOutcome& end) {
            reached = end;
            Engine::current().quit();
        });
        return;
    }
    // The header is built now, with the seed and level as the ride starts; the best-run key is
    // read only when the finished recording arrives.
    deck->record(hub, rideHeader(*played), raceRide(), [](Replay&& run) {
        const std::string key = RunSummary::levelKey();
        if (!key.empty() && ReplayStore::offer(DataFolder::path(), key, run))
            Log::info("best run of ", key, " kept: ", run.outcome.clock, " s");
    });
}

} // namespace vd
