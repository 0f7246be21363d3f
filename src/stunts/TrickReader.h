#pragma once
// Reads tricks off the ride, one physics step at a time, from what the bicycle did rather than
// the keys pressed: a stretch of air from take-off to touch-down and how far the frame turned
// about its right, up and forward axes on the way; a stretch on one wheel. A touch-down is
// judged once the bicycle has settled: clean when it came down nearly upright and softly (the
// crash rule's own impact measure), sketchy otherwise, nothing at all when the rider crashed
// or the bicycle was put back by a reset.
#include "stunts/RideSample.h"
#include "stunts/Trick.h"

#include <optional>
#include <vector>

namespace vd {

struct TrickEvent {
    enum class Kind { Landed, Crashed };
    Kind kind = Kind::Landed;
    Trick trick; // Landed: the trick; Crashed: only `landed`, the time of the crash
};

class TrickReader {
public:
    struct Settings {
        float minAirSeconds = 0.15f; // s: shorter air is a bump in the ground (a bunny hop flies 0.17 s)
        float settleSeconds = 0.3f;  // s after a touch-down in which a crash still takes the trick
        float cleanImpact = 2.7f;    // m/s of impact below which a landing is clean (the crash rule throws at 4.5)
        float cleanTilt = 35.0f;     // degrees from upright at touch-down within which it is clean
        float resetJump = 5.0f;      // m moved in one step that can only be a reset: it ends the trick as a crash does
    };

    TrickReader() = default;
    explicit TrickReader(Settings settings) : settings_(settings) {}

    // Reads one step; what it recognised is appended to `out`.
    void read(const RideSample& sample, std::vector<TrickEvent>& out);

    // When the stretch of air or one-wheel riding under way began (s of ride time), if one is.
    std::optional<float> pendingSince() const;
    float now() const { return now_; }
    // The present stretch's turns so far (the developer overlay plots them).
    const TrickMeasure& measuring() const { return measure_; }
    bool inAir() const { return phase_ == Phase::Air; }

private:
    enum class Phase { Ground, Air, Settling, Down };

    void onGround(const RideSample& s, std::vector<TrickEvent>& out);
    void inTheAir(const RideSample& s, std::vector<TrickEvent>& out);
    void settling(const RideSample& s, std::vector<TrickEvent>& out);
    void crash(std::vector<TrickEvent>& out);
    void endOneWheel(std::vector<TrickEvent>& out);
    void emit(std::vector<TrickEvent>& out, bool clean);

    Settings settings_;
    Phase phase_ = Phase::Down; // until the bicycle first stands on both wheels
    std::optional<glm::vec3> lastPosition_;
    float now_ = 0.0f;          // s of ride time
    TrickMeasure measure_;
    float startedAt_ = 0.0f;    // s: take-off, or the first step on one wheel
    float landedAt_ = 0.0f;     // s: touch-down
    float takeOffHeight_ = 0.0f; // m
    float peakImpact_ = 0.0f;   // m/s while settling
    float landingTilt_ = 0.0f;  // degrees from upright at touch-down
    int oneWheel_ = 0;          // 0 none, 1 rear only, 2 front only
    int drivenSteps_ = 0, oneWheelSteps_ = 0;
};

} // namespace vd
