#pragma once
// What a replay holds: how the run began (enough to set the same ride up again), the player's
// controls as the run fed them, and what the run came to, so that playing it back can prove it
// reproduced the run to the frame.
#include <cstdint>
#include <string>
#include <vector>

namespace vd {

// The frame as the loop ran it: the real time it lasted and the time scale it ran at (0 while
// the pause holds the race), the stunt keys pressed in it, and the ride's flow as the frame left
// it (what the player did on the ride's panels: START, the reset button, the pause menu).
struct FrameInput {
    float seconds = 0.0f;   // unscaled frame time, s
    float timeScale = 1.0f;
    std::uint8_t stuntKeys = 0; // bit per key of kStuntKeys that went down in this frame
    std::uint8_t flow = 0;      // RideFlow bits

    bool operator==(const FrameInput&) const = default;
};

// The stunt keys: the rider's pedals start a stunt on the frame one goes down (bit i is kStuntKeys[i]).
inline constexpr const char* kStuntKeys[] = {"space", "n", "m", "b", "/", "2"};
inline constexpr int kStuntKeyCount = 6;

enum RideFlow : std::uint8_t {
    kStarted = 1 << 0, // the countdown has begun
    kReset = 1 << 1,   // the reset button (back to the last checkpoint) was taken in this frame
    kPaused = 1 << 2,  // the pause menu shows
};
inline constexpr std::uint8_t kAllRideFlow = 0x07;

// The control hub as the player's bicycle read it in one physics step.
struct StepInput {
    float throttle = 0.0f;   // Vertical
    float steering = 0.0f;   // Horizontal
    float weightFore = 0.0f; // VerticalMassShift
    float weightSide = 0.0f; // HorizontalMassShift
    std::uint8_t buttons = 0; // StepButton bits

    bool operator==(const StepInput&) const = default;
};

enum StepButton : std::uint8_t {
    kRearBrake = 1 << 0,
    kRestart = 1 << 1,
    kFullRestart = 1 << 2,
    kReverse = 1 << 3,
    kBraking = 1 << 4,
};
inline constexpr std::uint8_t kAllStepButtons = 0x1F;

// How the run began.
struct ReplayHeader {
    std::string gameVersion;
    std::uint64_t physicsDigest = 0; // the physics settings the run rode by
    std::uint64_t levelDigest = 0;   // the level file's content
    std::uint8_t mode = 0;           // GAME_MODES value
    std::uint16_t level = 1;         // from 1
    std::uint8_t vehicle = 1;        // from 1
    std::uint8_t upgradeLevel = 0;   // the bicycle's upgrades in the profile
    std::uint64_t seed = 0;

    bool operator==(const ReplayHeader&) const = default;
};

// What the run came to when it ended.
struct RunOutcome {
    bool won = false;
    float clock = 0.0f;           // s on the race clock
    std::uint16_t checkpoints = 0; // gates passed
    std::uint64_t stateDigest = 0; // the riders' bodies, the clock and the counts at the end

    bool operator==(const RunOutcome&) const = default;
};

struct Replay {
    ReplayHeader header;
    RunOutcome outcome;
    std::vector<FrameInput> frames;
    std::vector<StepInput> steps;
};

} // namespace vd
