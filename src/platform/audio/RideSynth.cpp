#include "platform/audio/RideSynth.h"

#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

// How a surface rolls: a filtered noise bed and the bumps the tyre meets along it.
struct SurfaceSound {
    float cutoff;      // Hz, the bed's low-pass
    float hiss;        // share of the bed above the cutoff (grit, sizzle)
    float bumpSpacing; // m between bumps (planks, cobbles, stones); 0: smooth
    float bumpTone;    // Hz of a bump's knock; 0: a burst of noise
    float bumpDecay;   // 1/s
    float bumpLevel;
    float level;
};

const SurfaceSound& soundOf(TyreSurface surface) {
    static constexpr SurfaceSound kGrass{450.0f, 0.05f, 0.45f, 0.0f, 30.0f, 0.1f, 1.0f};     // a soft swish
    static constexpr SurfaceSound kDirt{1400.0f, 0.3f, 0.09f, 0.0f, 160.0f, 0.1f, 0.75f};   // crunching grit
    static constexpr SurfaceSound kAsphalt{3000.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f, 0.55f};   // a smooth hiss
    static constexpr SurfaceSound kWood{800.0f, 0.1f, 0.2f, 170.0f, 60.0f, 0.35f, 0.5f};      // hollow planks
    static constexpr SurfaceSound kStone{1000.0f, 0.2f, 0.13f, 95.0f, 70.0f, 0.4f, 0.6f};    // cobbles thudding
    switch (surface) {
    case TyreSurface::Grass: return kGrass;
    case TyreSurface::Dirt: return kDirt;
    case TyreSurface::Asphalt: return kAsphalt;
    case TyreSurface::Wood: return kWood;
    case TyreSurface::Stone: return kStone;
    }
    return kDirt;
}

float onePole(float cutoff, int rate) { return 1.0f - std::exp(-synth::kTau * cutoff / static_cast<float>(rate)); }
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

constexpr float kTickPitch = 3900.0f; // Hz, the pawl's click
constexpr float kTickDecay = 1.0f / 0.0012f;
constexpr float kChainPitch = 1800.0f; // Hz at a standstill; rises with speed
constexpr float kLevel = 0.65f;        // the whole under the music and the events

} // namespace

RideSynth::Levels RideSynth::levelsOf(const State& s) const {
    Levels l;
    const float turning = unit(s.wheelTurns / 0.5f); // fades in over the first half turn a second
    const float coasting = s.pedalling > 0.0f ? 0.0f : 1.0f; // any push on the pedals holds the pawls
    l.tick = coasting * turning * 0.16f;
    l.tickRate = s.wheelTurns * kRatchetTeeth;
    l.chain = unit(s.pedalling) * unit(s.wheelTurns) * (0.05f + 0.07f * unit(s.speed / 10.0f));
    l.linkRate = s.wheelTurns * kCogTeeth;
    const SurfaceSound& ground = soundOf(s.surface);
    l.roll = s.grounded ? std::pow(unit(s.speed / 9.0f), 1.2f) * ground.level : 0.0f;
    l.bumpRate = s.grounded && ground.bumpSpacing > 0.0f ? s.speed / ground.bumpSpacing : 0.0f;
    const float gust = unit(s.speed / 14.0f);
    l.wind = gust * gust * 0.45f;
    l.windCutoff = 250.0f + 90.0f * s.speed;
    return l;
}

bool RideSynth::still() const {
    const Levels next = levelsOf(state);
    return next.tick + next.chain + next.roll + next.wind == 0.0f && last_.tick + last_.chain + last_.roll + last_.wind == 0.0f;
}

void RideSynth::advance(int frames, int rate) {
    const Levels next = levelsOf(state);
    const double seconds = static_cast<double>(frames) / rate;
    tickPhase_ = std::fmod(tickPhase_ + seconds * next.tickRate, 1.0);
    linkPhase_ = std::fmod(linkPhase_ + seconds * next.linkRate, 1.0);
    bumpPhase_ = std::fmod(bumpPhase_ + seconds * next.bumpRate, 1.0);
    sample_ += static_cast<std::uint32_t>(frames);
    last_ = next;
}

bool RideSynth::render(float* mono, int frames, int rate) {
    const Levels from = last_, to = levelsOf(state);
    if (from.tick + from.chain + from.roll + from.wind == 0.0f && to.tick + to.chain + to.roll + to.wind == 0.0f) {
        advance(frames, rate);
        return false;
    }
    const SurfaceSound& ground = soundOf(state.surface);
    const float rollK = onePole(ground.cutoff, rate);
    const float windK = onePole(0.5f * (from.windCutoff + to.windCutoff), rate);
    const float bodyK = onePole(110.0f, rate);
    const float hissK = onePole(6500.0f, rate);
    const float chainHigh = onePole(kChainPitch * (1.0f + 0.06f * state.speed), rate);
    const float chainLowK = onePole(500.0f, rate);
    const float tickStep = std::exp(-kTickDecay / static_cast<float>(rate));
    const float bumpStep = std::exp(-ground.bumpDecay / static_cast<float>(rate));
    const float dt = 1.0f / static_cast<float>(rate);
    const float inv = 1.0f / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        const float a = static_cast<float>(i + 1) * inv; // glide from the last block's levels
        const auto mixOf = [a](float x, float y) { return x + (y - x) * a; };
        const float n = synth::noise(sample_, 17);
        const float n2 = synth::noise(sample_, 29);

        // Freewheel: a new tick each ratchet tooth, a short ringing click.
        tickPhase_ += mixOf(from.tickRate, to.tickRate) * dt;
        if (tickPhase_ >= 1.0) {
            tickPhase_ -= std::floor(tickPhase_);
            sinceTick_ = 1.0f;
            tickRing_ = 0.0;
            tickPitch_ = kTickPitch * (0.94f + 0.12f * (0.5f + 0.5f * n2));
        }
        tickRing_ += tickPitch_ * dt;
        const float tick = sinceTick_ * (0.75f * synth::sine(tickRing_) + 0.25f * synth::sine(tickRing_ * 1.57));
        sinceTick_ *= tickStep;

        // Chain: noise through a band that rises with speed, pulsing as each link meets a tooth.
        linkPhase_ += mixOf(from.linkRate, to.linkRate) * dt;
        if (linkPhase_ >= 1.0) linkPhase_ -= std::floor(linkPhase_);
        chainBand_ += (n - chainBand_) * chainHigh;
        chainLow_ += (chainBand_ - chainLow_) * chainLowK;
        const float link = synth::sine(linkPhase_);
        const float chain = (chainBand_ - chainLow_) * (0.35f + link * link * link * link * 1.3f);

        // Tyres: the surface's bed, and its bumps at the rate they pass under the wheel.
        rollLow_ += (n - rollLow_) * rollK;
        rollHigh_ += (n - rollHigh_) * hissK;
        bumpPhase_ += mixOf(from.bumpRate, to.bumpRate) * dt;
        if (bumpPhase_ >= 1.0) {
            bumpPhase_ -= std::floor(bumpPhase_);
            sinceBump_ = 0.4f + 0.6f * (0.5f + 0.5f * n2);
        }
        const float knock = ground.bumpTone > 0.0f ? synth::sine(static_cast<double>(sample_) * ground.bumpTone * dt) : 4.0f * rollLow_;
        const float bump = knock * sinceBump_ * ground.bumpLevel;
        sinceBump_ *= bumpStep;
        const float roll = (rollLow_ * 0.3f * (1.0f - ground.hiss) + (rollHigh_ - rollLow_) * ground.hiss * 0.09f + bump * 0.6f) * mixOf(from.roll, to.roll);

        // Wind: a low roar that brightens with speed, gusting slowly.
        windLow_ += (n2 - windLow_) * windK;
        windBody_ += (n2 - windBody_) * bodyK;
        const float gust = 0.75f + 0.25f * synth::sine(static_cast<double>(sample_) * 0.31 * dt);
        const float wind = (windLow_ * 0.6f + windBody_ * 1.0f) * gust * mixOf(from.wind, to.wind);

        mono[i] = (tick * mixOf(from.tick, to.tick) + chain * mixOf(from.chain, to.chain) + roll + wind) * kLevel;
        ++sample_;
    }
    last_ = to;
    return true;
}

} // namespace vd
