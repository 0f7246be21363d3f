#pragma once
// The sound of a bicycle on the move, made as it plays from what the bicycle does: the
// freewheel's pawls ticking while it coasts (a tick per ratchet tooth, so their rate follows the
// rear wheel), the chain whirring through the sprockets while it is pedalled (its buzz at the
// rate the links pass, its pitch rising with speed), the tyres rolling on their surface, and the
// wind. Everything scales with speed and is silent at a standstill. The owner sets `state` once
// a frame; the sound glides to it across the next block.
#include "platform/audio/GroundSurface.h"
#include "platform/audio/SoundEmitter.h"

#include <cstdint>

namespace vd {

class RideSynth : public SoundEmitter {
public:
    struct State {
        float wheelTurns = 0.0f;  // rear wheel turns a second
        float speed = 0.0f;       // m/s over the ground
        float pedalling = 0.0f;   // 0 coasting .. 1 pedalling hard
        bool grounded = true;     // the tyres touch the ground
        TyreSurface surface = TyreSurface::Dirt;
    };

    static constexpr int kRatchetTeeth = 24; // freewheel ticks a wheel turn
    static constexpr int kCogTeeth = 16;     // chain links a wheel turn

    State state;

    void advance(int frames, int rate) override;
    // True when nothing moves: the next block would be silence.
    bool still() const;

protected:
    bool render(float* mono, int frames, int rate) override;

private:
    struct Levels {
        float tick = 0.0f, chain = 0.0f, roll = 0.0f, wind = 0.0f; // 0..1
        float tickRate = 0.0f, linkRate = 0.0f, bumpRate = 0.0f;    // Hz
        float windCutoff = 300.0f;                                  // Hz
    };
    Levels levelsOf(const State& s) const;

    Levels last_; // what the last block ended on
    double tickPhase_ = 0.0, linkPhase_ = 0.0, bumpPhase_ = 0.0; // turns
    float sinceTick_ = 0.0f, sinceBump_ = 0.0f; // the last tick's and bump's level now, dying away
    double tickRing_ = 0.0;                     // turns of this tick's ring since it began
    float tickPitch_ = 3900.0f;                 // Hz, this tick's (each pawl rings a little apart)
    std::uint32_t sample_ = 0;                  // for the noise
    // One-pole filter states: the tyre bed below its cutoff and below 6.5 kHz, the wind, the chain.
    float rollLow_ = 0.0f, rollHigh_ = 0.0f, windLow_ = 0.0f, windBody_ = 0.0f, chainBand_ = 0.0f, chainLow_ = 0.0f;
};

} // namespace vd
