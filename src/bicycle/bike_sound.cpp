#include "bicycle/bike_sound.h"

#include "bicycle/PlayerHub.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/physics/WheelCollider.h"

namespace vd {

void bike_sound::start() {
    if (!Ai) {
        linkPlayerHub(ctrlHub, outsideControls, "bike_sound");
        // Looked up before the skid source is added below, so the search can't return that one.
        paddlesound = gameObject().getComponent<AudioSource>();
    }
    AudioSource& source = gameObject().addComponent<AudioSource>();
    source.loop = false;
    source.playOnAwake = false;
    if (!skid) skid = GeneratedClips::skid();
    source.clip = skid;
    source.pitch = 1.0f;
    source.volume = 1.0f;
    skidSound = &source;
    linkToBike = gameObject().getComponent<bicycle_code>();
}

void bike_sound::update() {
    const bicycle_code* bike = linkToBike.get();
    AudioSource* skidClip = skidSound.get();
    if (!bike || !skidClip || !bike->coll_rearWheel || !bike->coll_frontWheel) return;
    const float S = bike->bikeSpeed;
    const float K = bike->frontBrakePower;
    const float stiffness = bike->coll_rearWheel->sidewaysFriction.stiffness;
    const float brake = bike->coll_frontWheel->brakeTorque;

    // Rear: the skid brake has worn the side grip down.
    if (stiffness < kSkidStiffness && !isSkidingRear && S > kMovingSpeed) {
        skidClip->play();
        isSkidingRear = true;
    } else if (!((stiffness < kSkidStiffness || !isSkidingRear) && S > kMovingSpeed)) {
        skidClip->stop();
        // The pedalling sound picks up again only as a rear skid ends: restarted every frame at
        // walking pace it buzzed at the frame rate.
        if (AudioSource* pedalling = paddlesound.get(); pedalling && isSkidingRear) pedalling->play();
        isSkidingRear = false;
    }
    // Front: starts 10 short of full braking, stops only below full braking.
    if (brake >= K - 10.0f && !isSkidingFront && S > kMovingSpeed) {
        skidClip->play();
        isSkidingFront = true;
        return;
    }
    if (!((brake >= K || !isSkidingFront) && S > kMovingSpeed)) {
        skidClip->stop();
        isSkidingFront = false;
    }
}

} // namespace vd
