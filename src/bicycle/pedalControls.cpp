#include "bicycle/pedalControls.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/RiderClipPlayer.h"
#include "bicycle/bicycle_code.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <cmath>

namespace vd {

void pedalControls::start() {
    if (Ai) return;
    linkPlayerHub(ctrlHub, outsideControls, "pedalControls");
    GameObject* player = GameObject::findWithTag("Player");
    // This replaces whatever the scene set. With no player the link is null, so the speed reads as
    // 0 and touchesGround() answers false.
    linkToBike = player ? player->getComponent<bicycle_code>() : nullptr;
    // Its own rider, the "char_anim" of the bicycle it turns: in a race the first one in the scene
    // may be an AI rider's.
    const Transform* bicycle = transform().parent();
    Transform* rider = bicycle ? bicycle->find(BicycleParts::Rider) : nullptr;
    // Cleared first, so a bicycle without a rider or clip player ends up with no link, and its
    // stunts push without a clip.
    linkToRider = nullptr;
    if (rider)
        for (const auto& c : rider->gameObject().components())
            if (dynamic_cast<RiderClipPlayer*>(c.get())) linkToRider = c.get();
}

void pedalControls::fixedUpdate() {
    const controlHub* hub = outsideControls.get();
    const float V = hub ? hub->Vertical : 0.0f;
    const float S = linkToBike ? linkToBike->bikeSpeed : 0.0f;
    const auto turn = [&](float degrees) {
        transform().rotate({degrees, 0.0f, 0.0f});
        if (pedalRight) pedalRight->transform().rotate({degrees, 0.0f, 0.0f});
        if (pedalLeft) pedalLeft->transform().rotate({-degrees, 0.0f, 0.0f});
    };
    if (V > 0.0f) {
        // At a bikeSpeed of 20 this is 20 * 0.25 = 5 degrees per step.
        turn(S * kCrankDegreesPerKmh);
        if (energy < kFullEnergy) energy += 0.01f;
        if (CoM) {
            Transform& marker = CoM->transform();
            if (veloMan && std::abs(marker.localPosition().x) < 0.1f) {
                // The roll uses the sway left by the previous step, as the new one is written
                // below: 0.02 m gives 4 degrees.
                const glm::vec3 e = veloMan->transform().localEulerAngles();
                veloMan->transform().setLocalEulerAngles({e.x, e.y, marker.localPosition().x * 200.0f});
            }
            // The rider's weight sways with the pedal stroke, ±0.02 m.
            glm::vec3 c = marker.localPosition();
            // A quaternion component has a magnitude of 0 to 1, so 0 gives -0.02, 0.5 gives 0 and
            // 1 gives +0.02.
            c.x = std::abs(transform().localRotation().x) / 25.0f - 0.02f;
            marker.setLocalPosition(c);
        }
    } else if (energy > 0.0f) {
        // Coasting: the crank runs down as the reserve drains (backwards when slower than that).
        turn((S - (kFullEnergy - energy)) * kCrankDegreesPerKmh);
        // With energy at 4 and a speed of 20 the crank turned (20 - 6) * 0.25 = 3.5 degrees; at a
        // speed of 3 it turned back 0.75. A full reserve lasts about 100 steps, while refilling it
        // takes about 1000.
        energy -= 0.1f;
    }
    if (veloMan) {
        Transform& rider = veloMan->transform();
        // Sideways offset is a tenth of the steering: 0.5 gives 0.05. Without a hub the rider
        // returns to the centre.
        rider.setLocalPosition({(hub ? hub->Horizontal : 0.0f) / 10.0f, rider.localPosition().y, rider.localPosition().z});
    }
}

void pedalControls::update() {
    if (Ai) return; // the stunt keys are the player's: an AI bicycle never answers them
    // A hop is a push off the ground: in the air the keys do nothing.
    if (Input::getKeyDown("space") && touchesGround()) startCoroutine(StuntBunnyHope());
    if (Input::getKeyDown("n")) startCoroutine(StuntBackFlip360());
    if (Input::getKeyDown("m")) startCoroutine(StuntTurnLeft180());
    if (Input::getKeyDown("b") && touchesGround()) startCoroutine(StuntBunnyShiftRight());
    if (Input::getKeyDown("/")) startCoroutine(StuntHoldForOneSecond());
    if (Input::getKeyDown("2")) StuntManual();
}

void pedalControls::playRiderClip(std::string_view stunt) {
    if (auto* rider = dynamic_cast<RiderClipPlayer*>(linkToRider.get())) rider->PlayA(stunt);
}

// One grounded wheel is enough. A missing bicycle or collider counts as airborne, which blocks the
// hops but not the flips.
bool pedalControls::touchesGround() const {
    const bicycle_code* bike = linkToBike.get();
    if (!bike) return false;
    const WheelCollider* front = bike->coll_frontWheel.get();
    const WheelCollider* rear = bike->coll_rearWheel.get();
    return (front && front->isGrounded()) || (rear && rear->isGrounded());
}

Rigidbody* pedalControls::stuntBody() const { return stuntBike ? stuntBike->getComponent<Rigidbody>() : nullptr; }

glm::vec3 pedalControls::crankRight() const { return transform().right(); }

// Falls back to world up, so callers get a usable axis even without a stunt body.
glm::vec3 pedalControls::bodyUp() const { return stuntBike ? stuntBike->transform().up() : glm::vec3(0, 1, 0); }

} // namespace vd
