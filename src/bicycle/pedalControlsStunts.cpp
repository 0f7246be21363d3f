// The stunt routines of pedalControls: timed pushes on the bicycle body, in scaled time, while
// the rider plays the matching clip. Forces are continuous-force pushes applied at the next step.
#include "bicycle/pedalControls.h"

#include "platform/physics/Rigidbody.h"

namespace vd {
namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// A missing body skips the push but not the routine, which still runs its waits and resets its
// flags.
void push(Rigidbody* body, glm::vec3 force) {
    if (body) body->addForce(force);
}

void twist(Rigidbody* body, glm::vec3 torque) {
    if (body) body->addTorque(torque);
}

} // namespace

// Body and axis are looked up again after each wait, so the second twist follows where the crank
// points by then.
Routine pedalControls::StuntBunnyHope() {
    playRiderClip("bannyhope");
    push(stuntBody(), kWorldUp * 40000.0f);
    co_await WaitForSeconds{0.1f};
    twist(stuntBody(), crankRight() * -14000.0f); // front up
    co_await WaitForSeconds{0.2f};
    twist(stuntBody(), crankRight() * 20000.0f); // front down
}

// The axis is a member function, not a vector, because it is read again for every pulse and so
// follows the bicycle as it turns. Eleven pulses last 10 * 0.1 + 0.7 = 1.7 s, six last 1.2 s.
Routine pedalControls::spin(const char* clip, glm::vec3 (pedalControls::*axis)() const, float torque, int pulses) {
    playRiderClip(clip);
    inStunt = stuntIsOn = true;
    if (CoM) {
        glm::vec3 c = CoM->transform().localPosition();
        // Only the height changes; x belongs to the sway that fixedUpdate() writes.
        c.y = 0.0f;
        CoM->transform().setLocalPosition(c);
    }
    for (int i = 0; i < pulses; ++i) {
        twist(stuntBody(), (this->*axis)() * torque);
        co_await WaitForSeconds{i + 1 < pulses ? 0.1f : 0.7f};
    }
    inStunt = stuntIsOn = false;
}

// Not a coroutine itself: it hands back the routine made by spin(). The negative sign lifts the
// front, as in StuntBunnyHope().
Routine pedalControls::StuntBackFlip360() { return spin("backflip360", &pedalControls::crankRight, -2500000.0f, 11); }

Routine pedalControls::StuntTurnLeft180() { return spin("rightflip180", &pedalControls::bodyUp, 10000.0f, 6); }

// Hop, slight front lift, yaw, sideways push and opposite yaw, spread over 0.5 s.
Routine pedalControls::StuntBunnyShiftRight() {
    playRiderClip("bannyhope");
    push(stuntBody(), kWorldUp * 45000.0f);
    co_await WaitForSeconds{0.1f};
    if (stuntBike) twist(stuntBody(), stuntBike->transform().right() * -4000.0f);
    co_await WaitForSeconds{0.1f};
    twist(stuntBody(), bodyUp() * 1000.0f);
    co_await WaitForSeconds{0.1f};
    if (stuntBike) push(stuntBody(), stuntBike->transform().right() * 24000.0f);
    co_await WaitForSeconds{0.2f};
    twist(stuntBody(), bodyUp() * -3000.0f);
}

Routine pedalControls::StuntHoldForOneSecond() {
    stuntIsOn = true;
    co_await WaitForSeconds{0.5f};
    // A flip or turn still running owns the flag and clears it at its own end; clearing it here
    // would cut that hold short.
    if (!inStunt) stuntIsOn = false;
}

void pedalControls::StuntManual() { playRiderClip("manual"); }

} // namespace vd
