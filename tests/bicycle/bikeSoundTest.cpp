#include "bicycle/bike_sound.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/core/Log.h"
#include "platform/physics/WheelCollider.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

// A bicycle reduced to what the skid sound reads: speed, brake power and the two wheels. Without
// a rigid body its own physics stays off, so the test sets the values it would.
class BikeSoundTest : public EngineTest {
protected:
    BikeSoundTest() {
        Log::Capture quiet; // the bicycle reports its missing body
        object("gameScenario").addComponent<controlHub>();
        GameObject& root = object("rigid_bike");
        bike = &root.addComponent<bicycle_code>();
        front = &object("coll_front_wheel", &root.transform()).addComponent<WheelCollider>();
        rear = &object("coll_rear_wheel", &root.transform()).addComponent<WheelCollider>();
        bike->coll_frontWheel = front;
        bike->coll_rearWheel = rear;
        pedalling = &root.addComponent<AudioSource>();
        pedalling->clip = GeneratedClips::pedalling();
        sound = &root.addComponent<bike_sound>();
        frames(1);
        bike->frontBrakePower = 3000.0f; // K
        bike->bikeSpeed = 20.0f;
    }
    bicycle_code* bike = nullptr;
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;
    AudioSource* pedalling = nullptr;
    bike_sound* sound = nullptr;
};

TEST_F(BikeSoundTest, RearSkidPlaysWhileTheSideGripIsWornAndRestartsPedallingAfter) {
    rear->sidewaysFriction.stiffness = 0.3f;
    frames(1);
    EXPECT_TRUE(sound->isSkidingRear);
    EXPECT_TRUE(sound->skidSound->isPlaying());
    rear->sidewaysFriction.stiffness = 0.9f;
    frames(1);
    EXPECT_FALSE(sound->isSkidingRear);
    EXPECT_FALSE(sound->skidSound->isPlaying());
    EXPECT_TRUE(pedalling->isPlaying());
}

TEST_F(BikeSoundTest, FrontSkidStartsTenShortOfFullBrakingButStopsOnlyBelowIt) {
    front->brakeTorque = 2990.0f; // K − 10
    frames(1);
    EXPECT_TRUE(sound->isSkidingFront);
    front->brakeTorque = 2995.0f; // still below K: stops
    frames(1);
    EXPECT_FALSE(sound->isSkidingFront);
    front->brakeTorque = 3000.0f;
    frames(1);
    EXPECT_TRUE(sound->isSkidingFront);
    frames(1);
    EXPECT_TRUE(sound->isSkidingFront) << "at full braking it keeps going";
}

// The rule as first written restarted the pedalling sound every frame at walking pace, a buzz at
// the frame rate; it picks up again only as a rear skid ends.
TEST_F(BikeSoundTest, AtWalkingPaceThePedallingSoundRunsOn) {
    bike->bikeSpeed = 1.0f;
    pedalling->play();
    frames(1);
    pedalling->advance(100, 44100);
    const float played = pedalling->time();
    frames(1);
    EXPECT_GT(played, 0.0f);
    EXPECT_FLOAT_EQ(pedalling->time(), played) << "not restarted";
}

} // namespace
} // namespace vd::test
