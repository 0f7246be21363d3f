/*
 * Turns the rear wheel's spin, the bicycle's speed, the pedalling input and the ground under the
 * tyre into sound. The component is set up once with a pedalling loop and a synthesiser, and each
 * frame then feeds the synthesiser, sets the loop's pitch and volume, and plays one-shot cues for
 * landings and crashes. Air time, fall speed and the previous crash state are carried between
 * frames so that those cues fire on a change and not continuously.
 */
#include "bicycle/RidingSound.h"

#include "bicycle/CrashSensor.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/controlHub.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd {

RidingSound& RidingSound::equip(GameObject& bike, float level) {
    auto& loop = bike.addComponent<AudioSource>();
    loop.clip = GeneratedClips::pedalling();
    auto& sound = bike.addComponent<RidingSound>();
    sound.level = level;
    return sound;
}

void RidingSound::start() {
    bike = gameObject().getComponent<bicycle_code>();
    pedalling = gameObject().getComponent<AudioSource>();
    sensor = gameObject().getComponent<CrashSensor>();
    RideSynth& s = gameObject().addComponent<RideSynth>();
    s.spatial = true;
    synth = &s;
    if (AudioSource* p = pedalling.get()) {
        p->loop = true;
        p->spatial = true;
        p->volume = 0.0f;
    }
}

TyreSurface RidingSound::surfaceUnder() {
    WheelHit hit;
    // In the air the last surface is kept. Ground without a GroundSurface counts as dirt.
    if (bike->coll_rearWheel->getGroundHit(hit) && hit.collider) {
        const GroundSurface* made = hit.collider->gameObject().getComponent<GroundSurface>();
        lastSurface_ = made ? made->surface : TyreSurface::Dirt;
    }
    return lastSurface_;
}

void RidingSound::listenForLanding(bool grounded, float dt) {
    if (!grounded) {
        airborneFor += dt;
        // Sampled while still falling, because contact may already have stopped the body by the
        // first grounded frame. Rising counts as 0.
        if (const Rigidbody* body = bike->m_rigidbody.get()) fallSpeed = std::max(0.0f, -body->velocity().y);
        return;
    }
    if (hasStood && airborneFor >= landingAirTime && !bike->crashed) {
        const float impact = std::max(fallSpeed, sensor ? sensor->impact : 0.0f); // m/s
        // Louder than in proportion: a hop taps, a big jump's landing thumps.
        SoundCues::playAt(SoundCue::Landing, transform().position(), level * std::pow(std::min(1.0f, impact / hardestLanding), 1.5f));
    }
    // Cleared on every grounded frame, so short hops never add up to a landing.
    airborneFor = 0.0f;
    hasStood = true;
}

void RidingSound::update() {
    RideSynth* s = synth.get();
    if (!bike || !s || !bike->coll_rearWheel || !bike->coll_frontWheel) return;
    const WheelCollider& rear = *bike->coll_rearWheel;
    const bool grounded = rear.isGrounded() || bike->coll_frontWheel->isGrounded();
    const float turns = std::abs(rear.spin()) / glm::two_pi<float>();
    const controlHub* hub = bike->outsideControls.get();
    const float pedal = !bike->crashed && hub ? std::clamp(hub->Vertical, 0.0f, 1.0f) : 0.0f;

    // A bicycle held still (frozen at the finish) makes no sound, however its wheels still spin.
    const Rigidbody* body = bike->m_rigidbody.get();
    s->volume = body && body->isKinematic ? 0.0f : level;
    s->state = {turns, bike->bikeSpeed / 3.6f, pedal, grounded, surfaceUnder()};

    // The pedalling loop: heard only while the rider pedals, its cadence the wheel's.
    if (AudioSource* p = pedalling.get()) {
        // Two wheel turns a second give 2 / 2.75, about 0.73 crank turns, which is used directly
        // as the pitch.
        const float cadence = turns / kGearRatio; // crank turns a second
        p->pitch = std::clamp(cadence, 0.5f, 2.5f);
        p->volume = pedal > 0.0f && turns > 0.05f ? level * pedallingLevel * pedal : 0.0f;
        if (p->volume > 0.0f && !p->isPlaying()) p->play();
    }

    listenForLanding(grounded, Time::deltaTime());
    // Fires only on the change to crashed; wasCrashed rearms it once the flag clears.
    if (bike->crashed && !wasCrashed) SoundCues::playAt(SoundCue::Crash, transform().position(), level);
    wasCrashed = bike->crashed;
}

} // namespace vd
