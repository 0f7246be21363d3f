// The moving scenery a level file places, built into the real race scene: a bird at its height,
// a swinging sign, flowing water, and a parked car that the rider sets off.
#include "RaceSceneFixture.h"

#include "ambience/CarMoveScript.h"
#include "ambience/LightsController.h"
#include "ambience/MovingBird.h"
#include "ambience/Rotator.h"
#include "ambience/SmokeIntanition.h"
#include "ambience/UVScroll.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/CarStartTrigger.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// A level whose four animated entries cover a bird, a sign, a water sheet and a car with its
// trigger. The constructor puts it in the catalogue before a test calls race(), which builds the
// scene from it; the tests then step frames and read the components that result.
class LevelAnimatorsTest : public test::RaceSceneTest {
protected:
    LevelAnimatorsTest() {
        levels.story = {test::testLevel("untimed", R"("animated": [
            {"kind": "bird", "position": [-20, 12, 30], "speed": 5, "bob": 2},
            {"kind": "sign", "position": [0, 0, 25], "swing": 15},
            {"kind": "water", "position": [30, 0.05, 10], "size": [6, 20], "flow": [0, 0.25]},
            {"kind": "car", "position": [8, 0, 45], "to": [8, 0, 75], "speed": 10,
             "trigger": {"position": [0, 1, 45], "size": [8, 3, 2]}}])")};
    }
    // The search result is dereferenced unchecked, so call this only after race() has built a
    // scene holding a T.
    template <typename T> T& the() { return *GameObject::findObjectOfType<T>(); }
    // Maps a roll of 0 to 360 degrees onto -180 to 180: 345 becomes -15. Without this a small
    // swing to the negative side would count as 345 degrees in the widest measurement.
    static float signedRoll(const Transform& t) {
        const float z = t.localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(LevelAnimatorsTest, BirdSignAndWaterMoveAsTheFileSays) {
    race();
    Transform& body = *the<MovingBird>().transform().find("Body");
    Transform& hinge = GameObject::find("Level_1/Sign/Hinge")->transform();
    ASSERT_TRUE(hinge.gameObject().getComponent<Rotator>());
    const glm::vec3 birdFrom = body.position();
    float lowest = 1e9f, highest = -1e9f, widest = 0.0f;
    // The extremes are gathered on every frame, since the end position alone would not show how
    // far the bird bobs or the sign swings.
    for (int i = 0; i < 400; ++i) { // 8 s
        steps(1);
        lowest = std::min(lowest, body.position().y);
        highest = std::max(highest, body.position().y);
        widest = std::max(widest, std::abs(signedRoll(hinge)));
    }
    EXPECT_NEAR(lowest, 10.0f, 0.3f) << "bobbing 2 m about the height it was placed at";
    EXPECT_NEAR(highest, 14.0f, 0.3f);
    EXPECT_NEAR(body.position().x - birdFrom.x, 5.0f * 8.0f, 1.0f) << "flying towards +x at 5 m/s";
    EXPECT_NEAR(body.position().z, 30.0f, 1e-3f);

    EXPECT_GT(widest, 12.0f);
    EXPECT_LE(widest, 15.01f) << "the sign swings 15 degrees either way";

    const auto& water = the<UVScroll>();
    const glm::vec2 offset = water.gameObject().getComponent<MeshRenderer>()->material->mainTextureOffset;
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    // The offset is expected to grow without wrapping at 1: these 8 s alone add 0.25 * 8 = 2.
    EXPECT_NEAR(offset.y, 0.25f * static_cast<float>(Time::time()), 0.01f);
}

TEST_F(LevelAnimatorsTest, TheRiderSetsTheParkedCarOffWithSmokeAndItBrakesWhereItArrives) {
    race();
    auto& car = the<CarMoveScript>();
    auto& lights = the<LightsController>();
    steps(5);
    EXPECT_TRUE(lights.isLightOn) << "parked with its foot on the brake";
    const glm::vec3 parked = car.transform().position();
    steps(50);
    // Exact equality: until the trigger fires the car may not creep at all.
    EXPECT_EQ(car.transform().position(), parked);

    // The middle of the car's trigger in x and z. No steps follow before the checks, so the car
    // must have started by the time teleport returns.
    teleport({0, 0, 45});
    EXPECT_TRUE(car.moveNext);
    EXPECT_FALSE(lights.isLightOn);
    EXPECT_TRUE(the<SmokeIntanition>().wheelParticles.size() == 4 && the<SmokeIntanition>().wheelParticles[0]->enableEmission);
    steps(100); // 2 s: 20 m of the 30 at 10 m/s
    EXPECT_NEAR(car.transform().position().z, 65.0f, 1.0f);
    EXPECT_FALSE(the<SmokeIntanition>().wheelParticles[0]->enableEmission) << "a burst, over after 1.2 s";
    // Four seconds at 10 m/s would cover 40 m, more than the 30 m to the goal, so the car has
    // arrived by now. It halts at 75 - 2 = 73.
    steps(100);
    EXPECT_FALSE(car.moveNext);
    EXPECT_NEAR(car.transform().position().z, 73.0f, 0.3f) << "stopped 2 m short of its goal";
    EXPECT_TRUE(lights.isLightOn);
}

// The parked car's indicators belong to the car mode: the profile's CurrentMode 1 (a bicycle, as
// every profile keeps it) hides them.
TEST_F(LevelAnimatorsTest, TheParkedCarsIndicatorsShowOnlyOutsideTheBicycleMode) {
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        profile().CurrentMode = mode;
        // The mode is set before the scene is built, and each pass builds it anew, so the second
        // pass does not inherit the first one's car.
        race();
        EXPECT_EQ(GameObject::find("Level_1/Car/Indicators") != nullptr, mode != 1);
    }
}

} // namespace
} // namespace vd
