#pragma once
// Records the player's run, or plays a recorded one back, through the player's control hub: each
// frame its time and time scale, and the stunt keys that went down in it (pressed again at the
// frame's start when played); each physics step the hub's controls as the step begins, before
// the bicycle, its pedals or anything else reads them (every input source and bot writes them in
// the frame hooks between steps). Played back, the loop runs each frame for the recorded time
// and the hub gets the recorded controls, so the same ride set up the same way rides the same.
#include "bicycle/controlHub.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectRef.h"
#include "replay/ReplayData.h"

#include <functional>
#include <optional>

namespace vd {

class ReplayDeck : public EngineSystem {
public:
    // What the deck asks of the ride it records or plays.
    struct Ride {
        std::function<bool()> ended;           // the run is over (recording)
        std::function<RunOutcome()> outcome;   // what it came to
        std::function<std::uint8_t()> flow;    // RideFlow bits as the frame leaves them
        std::function<void(std::uint8_t)> setFlow; // played: bring the ride's flow to these bits
    };

    // The running engine's deck, if it has one.
    static ReplayDeck* current();

    // Records from the next frame until `ended` says the run is over, then hands the replay over.
    // A hub that goes away first (the player left the ride) drops the recording.
    void record(controlHub& hub, ReplayHeader header, Ride ride, std::function<void(Replay&&)> finished);
    // Plays `replay` from the next frame; after its last frame `finished` gets what the run came to.
    void play(Replay replay, controlHub& hub, Ride ride, std::function<void(const RunOutcome&)> finished);

    bool recording() const { return mode_ == Mode::Recording; }
    bool playing() const { return mode_ == Mode::Playing; }
    // The recorded frame the loop runs next while playing.
    std::optional<FrameInput> nextFrame() const;
    const Replay& tape() const { return tape_; }

    void pollInput() override;
    void beforePhysicsStep() override;
    void lateFrame() override;

private:
    enum class Mode { Idle, Recording, Playing };
    void attach(controlHub& hub);
    void stop();

    Mode mode_ = Mode::Idle;
    Replay tape_;
    ObjectRef<controlHub> hub_;
    std::size_t frame_ = 0; // frames played
    std::size_t step_ = 0;  // steps played
    Ride ride_;
    std::function<void(Replay&&)> recorded_;
    std::function<void(const RunOutcome&)> played_;
};

} // namespace vd
