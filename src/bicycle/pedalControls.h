#pragma once
// The pedal crank ("bicycle_pedals"): turns crank and pedals with the bicycle's speed while the
// rider pedals and lets them coast down on a small energy reserve, sways the rider figure with
// the steering and the pedal stroke, and runs the stunts, which push the bicycle body with timed
// forces while the rider plays a clip.
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <string_view>

namespace vd {

class bicycle_code;
class Rigidbody;

class pedalControls : public Component {
public:
    // Scene-set.
    ObjectRef<bicycle_code> linkToBike;
    ObjectRef<Component> linkToRider;     // the rider animation (a RiderClipPlayer)
    ObjectRef<GameObject> pedalLeft, pedalRight;
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;
    float energy = 10.0f;                 // coasting reserve, 0..10
    ObjectRef<GameObject> CoM;            // the bicycle's centre-of-mass marker
    ObjectRef<GameObject> veloMan;        // the rider figure, swayed and rolled
    ObjectRef<GameObject> stuntBike;      // the body the stunts push
    bool Ai = false;                      // an AI bicycle: everything comes from the template, no stunt keys

    // State.
    bool stuntIsOn = false;               // holds the bicycle's coasting and re-centring rules
    bool inStunt = false;                 // a flip or turn is running

    static constexpr float kCrankDegreesPerKmh = 0.25f; // per step
    static constexpr float kFullEnergy = 10.0f;

    // Stunts.
    Routine StuntBunnyHope();
    Routine StuntBackFlip360();
    Routine StuntTurnLeft180();
    Routine StuntBunnyShiftRight();
    Routine StuntHoldForOneSecond();
    void StuntManual();

protected:
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void playRiderClip(std::string_view stunt);
    Rigidbody* stuntBody() const;
    bool touchesGround() const; // a wheel of the bicycle is on the ground
    glm::vec3 crankRight() const;
    // A flip or turn: `pulses` torques 0.1 s apart about `axis` (world), the last followed by 0.7 s.
    Routine spin(const char* clip, glm::vec3 (pedalControls::*axis)() const, float torque, int pulses);
    glm::vec3 bodyUp() const;
};

} // namespace vd
