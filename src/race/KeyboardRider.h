#pragma once
// A bot that rides the player's bicycle the way a player at the keyboard does: it sees what the
// player sees (where the next gate lies against its heading and how far off, how the gate stands
// across the line to it, its own speed), reacts a human's reaction time late, and only holds or
// lets go of the riding keys (W, S, A, D) through the input layer, so the keyboard source, the
// steering ramp and the bicycle take them as a player's. It proves that a player can aim the
// bicycle through every gate. In free riding it rides for the endless track's block triggers.
#include "platform/core/Component.h"
#include "platform/core/ComponentLookup.h"
#include "platform/core/ObjectRef.h"

#include <array>
#include <deque>

namespace vd {

class bicycle_code;

class KeyboardRider : public Component {
public:
    // Settings.
    float reactionSeconds = 0.2f; // s from what it sees to the keys it presses
    float settleSeconds = 0.15f;  // s the bicycle takes to answer a steering key, which it allows for
    float aimTolerance = 2.0f;    // degrees off the gate it lets be before it steers
    float tapTurnRate = 50.0f;    // degrees per second of a tap it reckons the bicycle turns by
    float tapLag = 0.02f;         // s of a tap lost to the steering's ramp
    float longTurnFrom = 25.0f;   // degrees off the gate from which it holds the key until the gate comes round
    float turnRate = 45.0f;       // degrees per second it reckons a held steering key turns in a long bend
    float sideGrip = 4.0f;        // m/s² of cornering it dares
    float brakingRate = 3.5f;     // m/s² it reckons the brake takes off
    float hairpinSpeed = 16.0f;   // km/h it rides into a gate where the course doubles back
    float lowestBrakingSpeed = 12.0f; // km/h: slower, the brake key would soon reverse
    bool quitWhenSettled = false; // end the run once the results screen shows

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    // One frame's look at the course, kept until the rider has reacted to it.
    struct Sight {
        double time = 0.0;            // s of game time
        const void* gate = nullptr;   // which gate it looked at
        float bearing = 0.0f;         // degrees of the gate off the nose, + to the right
        float distance = 0.0f;        // m to the gate
        float speed = 0.0f;           // km/h
        float gateTurn = 0.0f;        // degrees the gate stands turned across the line to it: the course bends about twice that there
    };
    bool look(Sight& sight);
    // The gate the guide arrow points to; in free riding, the endless track's next block trigger,
    // searched for again only once the one it rode for has gone.
    const GameObject* nextGate();
    // The newest sight at least the reaction time old and how fast its bearing was turning then
    // (degrees per second); false while there is none.
    bool recall(Sight& sight, float& bearingRate) const;
    void ride(const Sight& seen, float bearingRate);
    // Taps a steering key for a small correction, holds it through a big turn, and after each
    // press waits to see what it did before it presses again.
    void steer(const Sight& seen, float bearingRate);
    // The riding keys, by the names the input layer knows them by.
    enum Key { Pedal, Brake, Left, Right, KeyCount };
    void hold(Key key, bool down);
    void letGoOfEverything();

    ComponentLookup<bicycle_code> bike_;
    ObjectRef<const GameObject> block_; // the free ride's next block trigger
    std::deque<Sight> sights_;
    int steering_ = 0;          // -1 holding A, +1 holding D, 0 neither
    double tapEnds_ = 0.0;      // s of game time the tap under way ends; 0: a long turn
    double lookAgainAt_ = 0.0;  // s of game time from which it judges its aim afresh
    const void* aimedAt_ = nullptr; // the gate it last steered for
    std::array<bool, KeyCount> held_{}; // the keys it holds
};

} // namespace vd
