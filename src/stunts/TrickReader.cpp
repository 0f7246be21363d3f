/*
 * Turns a stream of ride samples into trick events with a small state machine. Down waits for both
 * wheels on the ground; Ground times riding on one wheel; Air sums the turns; Settling waits after
 * touch-down before the trick is emitted, and Ground follows. A crash or a jump in position leads
 * back to Down. One-wheel riding and air share measure_ and startedAt_, so one stretch must be
 * closed before the next begins. Samples must come in ride order, as the clock is the sum of their
 * dt.
 */
#include "stunts/TrickReader.h"

#include "stunts/TrickTable.h"

#include <algorithm>
#include <cmath>

namespace vd {

void TrickReader::read(const RideSample& s, std::vector<TrickEvent>& out) {
    now_ += s.dt;
    // The first sample has no earlier position and so cannot count as a reset.
    const bool putBack = lastPosition_ && glm::length(s.position - *lastPosition_) > settings_.resetJump;
    // Stored even when this step is a reset, so the next step compares with the new place and does
    // not report a second one.
    lastPosition_ = s.position;
    if (putBack) return crash(out);
    switch (phase_) {
    case Phase::Ground: onGround(s, out); break;
    case Phase::Air: inTheAir(s, out); break;
    case Phase::Settling: settling(s, out); break;
    case Phase::Down:
        // Back on both wheels after the restart.
        if (!s.crashed && s.frontDown && s.rearDown) phase_ = Phase::Ground;
        break;
    }
}

std::optional<float> TrickReader::pendingSince() const {
    // Settling counts as pending because the trick is not emitted yet; otherwise the score could
    // bank the combo while a trick that began in time awaits its verdict.
    if (phase_ == Phase::Air || phase_ == Phase::Settling || oneWheel_ != 0) return startedAt_;
    return std::nullopt;
}

void TrickReader::onGround(const RideSample& s, std::vector<TrickEvent>& out) {
    if (s.crashed) return crash(out);
    if (!s.frontDown && !s.rearDown) {
        // Must come before the resets below: it works out the length from startedAt_ and emits
        // measure_.
        endOneWheel(out); // a manual ridden off the lip is landed as the air begins
        phase_ = Phase::Air;
        measure_ = TrickMeasure{};
        startedAt_ = now_;
        return;
    }
    // Updated only while a wheel touches, so in the air it still holds the height of the last
    // contact.
    takeOffHeight_ = s.position.y; // the lip, the last step on a wheel
    const int wheel = s.frontDown && s.rearDown ? 0 : (s.rearDown ? 1 : 2);
    // Going straight from the rear wheel to the front one also ends the first stretch and starts a
    // new one.
    if (wheel != oneWheel_) {
        endOneWheel(out);
        oneWheel_ = wheel;
        startedAt_ = now_;
    }
    if (oneWheel_ != 0) {
        ++oneWheelSteps_;
        if (s.rearDriven) ++drivenSteps_;
    }
}

void TrickReader::endOneWheel(std::vector<TrickEvent>& out) {
    if (oneWheel_ != 0) {
        measure_ = TrickMeasure{};
        measure_.seconds = now_ - startedAt_;
        // On the rear wheel the majority of steps decides: 30 driven of 50 is a wheelie (60 > 50),
        // 25 of 50 a manual (50 is not more than 50).
        if (oneWheel_ == 2) measure_.kind = TrickMeasure::Kind::NoseManual;
        else measure_.kind = drivenSteps_ * 2 > oneWheelSteps_ ? TrickMeasure::Kind::Wheelie : TrickMeasure::Kind::Manual;
        landedAt_ = now_;
        // Compared in tenths, so a sum of steps that rounds to just under 1 s still counts while
        // 0.99 s does not. One-wheel tricks are emitted as clean, which keeps the chain open.
        if (TrickTable::tenths(measure_.seconds) >= TrickTable::tenths(TrickTable::kOneWheelSeconds)) emit(out, true);
    }
    oneWheel_ = 0;
    drivenSteps_ = oneWheelSteps_ = 0;
}

void TrickReader::inTheAir(const RideSample& s, std::vector<TrickEvent>& out) {
    if (s.crashed) return crash(out);
    // Turns about the frame's own axes, as the stunts push it.
    const glm::vec3 w = glm::degrees(s.angularVelocity) * s.dt;
    // Each step adds the angle turned during dt: 360 degrees per second over 0.02 s adds 7.2. The
    // minus makes a backward turn positive, which TrickTable relies on to tell the flips apart.
    // The sums are signed, so turning one way and then back cancels out.
    measure_.pitch -= glm::dot(w, s.rotation * glm::vec3(1, 0, 0));
    measure_.yaw += glm::dot(w, s.rotation * glm::vec3(0, 1, 0));
    measure_.roll += glm::dot(w, s.rotation * glm::vec3(0, 0, 1));
    measure_.height = std::max(measure_.height, s.position.y - takeOffHeight_);
    if (!s.frontDown && !s.rearDown) return;
    // The same sample goes on to onGround(), so a bump that comes down on one wheel starts a
    // one-wheel stretch in this very step.
    if (now_ - startedAt_ < settings_.minAirSeconds) { // a bump, not a jump
        phase_ = Phase::Ground;
        measure_ = TrickMeasure{};
        return onGround(s, out);
    }
    measure_.seconds = now_ - startedAt_;
    landedAt_ = now_;
    const glm::vec3 up = s.rotation * glm::vec3(0, 1, 0);
    // The clamp keeps rounding in up.y from making acos return NaN. An up.y of 0.9 gives about 26
    // degrees, within the default 35.
    landingTilt_ = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    peakImpact_ = s.impact;
    phase_ = Phase::Settling;
}

void TrickReader::settling(const RideSample& s, std::vector<TrickEvent>& out) {
    if (s.crashed) return crash(out);
    peakImpact_ = std::max(peakImpact_, s.impact);
    // The wheels are not looked at while settling, so a short bounce belongs to the landing and
    // starts no new air.
    if (now_ - landedAt_ < settings_.settleSeconds) return;
    // The hardest impact of the whole settling time counts, but the tilt is that of the touch-down
    // alone.
    emit(out, peakImpact_ < settings_.cleanImpact && landingTilt_ <= settings_.cleanTilt);
    phase_ = Phase::Ground;
    measure_ = TrickMeasure{};
}

// Reports a crash once, since Down ignores further crashed samples. A reset while down reports
// another, which the score ignores when no combo is open.
void TrickReader::crash(std::vector<TrickEvent>& out) {
    TrickEvent e;
    e.kind = TrickEvent::Kind::Crashed;
    e.trick.landed = now_;
    out.push_back(e);
    phase_ = Phase::Down;
    oneWheel_ = 0;
    drivenSteps_ = oneWheelSteps_ = 0;
    measure_ = TrickMeasure{};
}

void TrickReader::emit(std::vector<TrickEvent>& out, bool clean) {
    TrickEvent e;
    e.trick.name = TrickTable::name(measure_);
    e.trick.points = TrickTable::points(measure_, clean);
    e.trick.clean = clean;
    e.trick.started = startedAt_;
    e.trick.landed = landedAt_;
    e.trick.measure = measure_;
    out.push_back(std::move(e));
}

} // namespace vd
