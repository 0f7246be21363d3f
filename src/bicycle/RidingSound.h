#pragma once
// What a player hears of a bicycle as it rides: each frame it tells the ride synthesiser how the
// rear wheel turns, how hard the rider pedals, what the tyres roll on and how fast the air goes
// by; it plays the pedalling sound only while the rider pedals, at the cadence the wheel gives;
// and it sounds a landing (by how hard it was) and a crash. Placed where the bicycle is, so an AI
// rider is heard from his side of the camera, quieter with distance.
#include "platform/audio/AudioSource.h"
#include "platform/audio/GroundSurface.h"
#include "platform/audio/RideSynth.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class bicycle_code;
class CrashSensor;
class GameObject;

class RidingSound : public Component {
public:
    // Scene settings.
    float level = 1.0f;         // the whole bicycle's loudness (AI riders are quieter)
    float pedallingLevel = 0.14f;
    float landingAirTime = 0.2f; // s with both wheels off the ground that make a landing
    float hardestLanding = 5.0f; // m/s of impact heard at full level

    static constexpr float kGearRatio = 44.0f / 16.0f; // wheel turns per crank turn

    // Gives `bike` its pedalling loop (the first sound on its object, which the skid sound picks
    // up again after a skid) and its riding sound at `level`.
    static RidingSound& equip(GameObject& bike, float level);

    // State.
    ObjectRef<bicycle_code> bike;          // on the same object
    ObjectRef<RideSynth> synth;            // added to the same object
    ObjectRef<AudioSource> pedalling;      // the pedalling loop on the same object
    ObjectRef<CrashSensor> sensor;         // the player's bicycle has one
    float airborneFor = 0.0f;              // s with both wheels off the ground
    float fallSpeed = 0.0f;                // m/s downwards, the last frame in the air
    bool wasCrashed = false;
    bool hasStood = false;                 // on the ground once: the drop from the spawn is no landing

protected:
    void start() override;
    void update() override;

private:
    TyreSurface surfaceUnder();
    void listenForLanding(bool grounded, float dt);
    TyreSurface lastSurface_ = TyreSurface::Dirt; // under the rear tyre when it last touched
};

} // namespace vd
