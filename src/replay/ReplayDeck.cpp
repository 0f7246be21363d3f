/*
 * Carries one tape through the engine's hooks: pollInput opens a frame, beforePhysicsStep saves or
 * overwrites the hub's controls, and lateFrame closes the frame and looks for the end of the run.
 * Frames and steps are counted apart, each list with its own cursor. Starting either mode first
 * stops what was running, without calling its callback.
 */
#include "replay/ReplayDeck.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace vd {
namespace {

StepInput readHub(const controlHub& hub) {
    const auto bit = [](bool on, StepButton b) { return on ? b : 0; };
    return {hub.Vertical, hub.Horizontal, hub.VerticalMassShift, hub.HorizontalMassShift,
            static_cast<std::uint8_t>(bit(hub.rearBrakeOn, kRearBrake) | bit(hub.restartBike, kRestart) | bit(hub.fullRestartBike, kFullRestart) |
                                      bit(hub.reverse, kReverse) | bit(hub.isBraking, kBraking))};
}

void writeHub(controlHub& hub, const StepInput& in) {
    hub.Vertical = in.throttle;
    hub.Horizontal = in.steering;
    hub.VerticalMassShift = in.weightFore;
    hub.HorizontalMassShift = in.weightSide;
    hub.rearBrakeOn = in.buttons & kRearBrake;
    hub.restartBike = in.buttons & kRestart;
    hub.fullRestartBike = in.buttons & kFullRestart;
    hub.reverse = in.buttons & kReverse;
    hub.isBraking = in.buttons & kBraking;
}

// Whoever pressed them this frame (a device, a script, a bot in its frame hook), as the pedals saw them.
std::uint8_t pressedStuntKeys() {
    std::uint8_t keys = 0;
    for (int i = 0; i < kStuntKeyCount; ++i)
        if (Input::getKeyDown(kStuntKeys[i])) keys |= static_cast<std::uint8_t>(1u << i);
    return keys;
}

// Touches only the keys whose bits are set: 5 (bits 0 and 2) moves "space" and "m" and leaves the
// other four as they were.
void setStuntKeys(std::uint8_t keys, bool down) {
    for (int i = 0; i < kStuntKeyCount; ++i)
        if (keys & (1u << i)) Input::setKey(kStuntKeys[i], down);
}

} // namespace

ReplayDeck* ReplayDeck::current() { return Engine::exists() ? Engine::current().system<ReplayDeck>() : nullptr; }

void ReplayDeck::record(controlHub& hub, ReplayHeader header, Ride ride, std::function<void(Replay&&)> finished) {
    stop();
    tape_ = Replay{std::move(header), {}, {}, {}};
    ride_ = std::move(ride);
    recorded_ = std::move(finished);
    mode_ = Mode::Recording;
    attach(hub);
}

void ReplayDeck::play(Replay replay, controlHub& hub, Ride ride, std::function<void(const RunOutcome&)> finished) {
    stop();
    tape_ = std::move(replay);
    ride_ = std::move(ride);
    played_ = std::move(finished);
    mode_ = Mode::Playing;
    attach(hub);
}

void ReplayDeck::attach(controlHub& hub) {
    hub_ = &hub;
    frame_ = step_ = 0;
}

void ReplayDeck::stop() {
    hub_ = nullptr;
    mode_ = Mode::Idle;
}

std::optional<FrameInput> ReplayDeck::nextFrame() const {
    if (!playing() || frame_ >= tape_.frames.size()) return std::nullopt;
    return tape_.frames[frame_];
}

void ReplayDeck::pollInput() {
    // The keys and the flow are still zero here; lateFrame fills them in once the frame has run.
    if (recording()) tape_.frames.push_back({Time::unscaledDeltaTime(), Time::timeScale(), 0, 0});
    // The cursor moves on at once, so for the rest of the frame the entry being played is frame_ -
    // 1.
    if (playing() && frame_ < tape_.frames.size()) setStuntKeys(tape_.frames[frame_++].stuntKeys, true);
}

void ReplayDeck::beforePhysicsStep() {
    controlHub* hub = hub_.get();
    if (!hub) return;
    if (recording()) tape_.steps.push_back(readHub(*hub));
    else if (playing()) writeHub(*hub, step_ < tape_.steps.size() ? tape_.steps[step_++] : StepInput{});
}

void ReplayDeck::lateFrame() {
    if (mode_ == Mode::Idle) return;
    if (!hub_) return stop(); // the ride is gone: a run left half-way is not kept
    // Empty when recording began after this frame's pollInput: there is no entry to complete yet.
    if (recording() && !tape_.frames.empty()) {
        tape_.frames.back().stuntKeys = pressedStuntKeys();
        tape_.frames.back().flow = ride_.flow();
    }
    if (playing() && frame_ > 0) {
        setStuntKeys(tape_.frames[frame_ - 1].stuntKeys, false); // a tap: up again before the next frame
        ride_.setFlow(tape_.frames[frame_ - 1].flow);
    }
    // The deck goes idle before either callback runs, so recording() and playing() are already
    // false inside it. Playback ends with the tape, not with ended(); a tape without frames
    // finishes at the first lateFrame.
    if (recording() && ride_.ended()) {
        tape_.outcome = ride_.outcome();
        stop();
        if (recorded_) recorded_(std::move(tape_));
    } else if (playing() && frame_ >= tape_.frames.size()) {
        const RunOutcome reached = ride_.outcome();
        stop();
        if (played_) played_(reached);
    }
}

} // namespace vd
