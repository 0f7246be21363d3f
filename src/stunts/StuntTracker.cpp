/*
 * Feeds the bicycle's state to the trick reader and the reader's events to the score. In each
 * physics step of a running ride fixedUpdate() builds a sample, lets the reader append events,
 * applies them to the score, and tell() passes the resulting changes to the listener. Once the
 * game is over, settle() banks the open combo a single time instead. lateUpdate() only displays
 * values and changes nothing in the score.
 */
#include "stunts/StuntTracker.h"

#include "bicycle/CrashSensor.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/DevOverlay.h"
#include "profile/MConstants.h"

#include <cstdio>

namespace vd {
namespace {

// A clean landing is one well short of what throws the rider.
constexpr float kCleanShareOfCrash = 0.6f;

} // namespace

void StuntTracker::start() {
    if (!bike) bike = gameObject().getComponent<bicycle_code>();
    if (!sensor) sensor = gameObject().getComponent<CrashSensor>();
    TrickReader::Settings settings;
    // Ties the clean limit to the sensor's own crash threshold: 4.5 m/s gives 4.5 × 0.6 = 2.7.
    // Without a sensor the reader's default limit stays.
    if (sensor) settings.cleanImpact = sensor->crashImpact * kCleanShareOfCrash;
    reader_ = TrickReader(settings);
}

void StuntTracker::fixedUpdate() {
    // Checked before the sampling, so nothing ridden after the end scores; the repeated calls in
    // later steps do nothing because of settled_.
    if (MConstants::isGameOver) return settle();
    const bicycle_code* b = bike.get();
    const Rigidbody* body = b ? b->m_rigidbody.get() : nullptr;
    if (!MConstants::isGameStarted || !body) return;
    const WheelCollider* front = b->coll_frontWheel.get();
    const WheelCollider* rear = b->coll_rearWheel.get();
    RideSample s;
    s.dt = Time::fixedDeltaTime();
    s.rotation = transform().rotation();
    s.angularVelocity = body->angularVelocity();
    s.position = transform().position();
    // A wheel without a collider counts as off the ground.
    s.frontDown = front && front->isGrounded();
    s.rearDown = rear && rear->isGrounded();
    s.rearDriven = rear && rear->motorTorque > 0.0f;
    s.impact = sensor ? sensor->impact : 0.0f;
    s.crashed = b->crashed;
    events_.clear();
    reader_.read(s, events_);
    for (const TrickEvent& e : events_) {
        if (e.kind == TrickEvent::Kind::Crashed) {
            score_.crash(changes_);
            continue;
        }
        const TrickMeasure& m = e.trick.measure;
        Log::info("trick: ", e.trick.name, " +", e.trick.points, e.trick.clean ? "" : " sketchy", " (", m.seconds, " s, turned ", m.pitch, "/", m.yaw,
                  "/", m.roll, " degrees, ", m.height, " m up)");
        score_.land(e.trick, changes_);
    }
    // Must follow the events. A trick that has just been landed is no longer pending, so if this
    // ran first, a combo whose time passed during that trick's flight would be banked before the
    // trick could join it. The reader's clock is used because the tricks' start and landing times
    // are measured on it.
    score_.update(reader_.now(), reader_.pendingSince(), changes_);
    tell();
}

void StuntTracker::lateUpdate() {
    // Only ever seen in drawn frames: a headless run formats nothing.
    if (!Engine::current().rendering()) return;
    const TrickMeasure& m = reader_.measuring();
    DevOverlay::plot("Trick pitch (deg, + back)", m.pitch);
    DevOverlay::plot("Trick yaw (deg)", m.yaw);
    DevOverlay::plot("Trick roll (deg)", m.roll);
    DevOverlay::plot("Trick height (m)", m.height);
    char text[96];
    // An empty combo shows as "x1 0", since the multiplier is at least 1.
    std::snprintf(text, sizeof text, "%s  score %d  combo x%d %d", reader_.inAir() ? "in the air" : "riding", score_.banked(),
                  score_.combo().multiplier(), score_.combo().total());
    DevOverlay::value("Stunts", text);
}

void StuntTracker::settle() {
    if (settled_) return;
    settled_ = true;
    score_.finish(changes_);
    tell();
}

void StuntTracker::tell() {
    if (onChange)
        for (const StuntScore::Change& c : changes_) onChange(c);
    // Cleared even with no listener set, or the list would grow for the whole ride.
    changes_.clear();
}

} // namespace vd
