#include "BicycleFixture.h"

#include <cmath>
#include <vector>

namespace vd {
namespace {

using test::BicycleTest;

// Degrees the crank has turned about its own x axis since `before`.
float crankTurn(glm::quat before, glm::quat after) {
    const glm::quat d = glm::inverse(before) * after;
    return glm::degrees(2.0f * std::atan2(d.x, d.w));
}

TEST_F(BicycleTest, CoastingDrainsTheReserveAndPedallingRefillsIt) {
    hub->Vertical = 0.0f;
    body->isKinematic = true; // held at exactly 0 km/h
    steps(2);
    pedals->energy = 10.0f;
    glm::quat crank = pedals->transform().localRotation();
    steps(5);
    // At a standstill the coasting crank runs backwards by (0 - (10 - energy)) × 0.25 a step.
    EXPECT_NEAR(crankTurn(crank, pedals->transform().localRotation()), -(0.0f + 0.1f + 0.2f + 0.3f + 0.4f) * 0.25f, 1e-3f);
    EXPECT_NEAR(pedals->energy, 9.5f, 1e-4f);
    steps(95);
    EXPECT_LE(pedals->energy, 1e-3f);
    crank = pedals->transform().localRotation();
    steps(5);
    EXPECT_NEAR(crankTurn(crank, pedals->transform().localRotation()), 0.0f, 1e-3f); // spent: it stops
    hub->Vertical = 0.5f;
    steps(50);
    EXPECT_NEAR(pedals->energy, 0.5f, 0.02f);
}

TEST_F(BicycleTest, PedallingTurnsTheCrankWithSpeedAndSwaysTheRider) {
    hub->Vertical = 0.5f;
    hub->Horizontal = -0.4f;
    steps(150);
    const float kmh = bike->bikeSpeed;
    const glm::quat crank = pedals->transform().localRotation();
    steps(1);
    EXPECT_NEAR(crankTurn(crank, pedals->transform().localRotation()), bike->bikeSpeed * 0.25f, 0.5f);
    EXPECT_GT(kmh, 5.0f);
    EXPECT_NEAR(pedals->veloMan->transform().localPosition().x, -0.04f, 1e-6f);
    EXPECT_NEAR(com().x, std::abs(pedals->transform().localRotation().x) / 25.0f - 0.02f, 1e-6f);
}

// A crank on its own pushing a floating body whose spin answers each pulse and keeps it.
class StuntTest : public test::EngineTest {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kInertia = 1e6f; // kg·m²: a flip pulse turns it by only a little

    StuntTest() {
        engine.addSystem<PhysicsWorld>();
        GameObject& bodyObject = object("Body");
        body = &bodyObject.addComponent<Rigidbody>();
        body->mass = 400.0f;
        body->useGravity = false;
        body->angularDrag = 0.0f;
        body->maxAngularVelocity = 1e9f;
        bodyObject.addComponent<SphereCollider>();
        body->setInertiaTensor(glm::vec3(kInertia));
        marker = &object("CoM", &bodyObject.transform());
        marker->transform().setLocalPosition({0, -0.5f, 0});
        crank = &object("bicycle_pedals").addComponent<pedalControls>();
        crank->Ai = true;
        crank->stuntBike = &bodyObject;
        crank->CoM = marker;
        frames(1, kStep);
    }
    ~StuntTest() override { engine.scenes().unloadAll(); }

    // Steps after which the spin about `axis` jumped, over `count` steps.
    std::vector<int> pulses(int count, glm::vec3 axis = {1, 0, 0}) {
        std::vector<int> at;
        float spin = glm::dot(body->angularVelocity(), axis);
        for (int i = 1; i <= count; ++i) {
            frames(1, kStep);
            const float now = glm::dot(body->angularVelocity(), axis);
            if (std::abs(now - spin) > 1e-4f) at.push_back(i);
            spin = now;
        }
        return at;
    }

    Rigidbody* body = nullptr;
    GameObject* marker = nullptr;
    pedalControls* crank = nullptr;
};

TEST_F(StuntTest, BackFlipPulsesTenthsApartAndHoldsTheFlagsForItsLength) {
    crank->startCoroutine(crank->StuntBackFlip360());
    EXPECT_TRUE(crank->inStunt);
    EXPECT_TRUE(crank->stuntIsOn);
    EXPECT_EQ(marker->transform().localPosition().y, 0.0f);
    const std::vector<int> expected{1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51};
    EXPECT_EQ(pulses(84), expected);
    EXPECT_TRUE(crank->stuntIsOn); // 1.7 s = 85 steps from the start
    frames(2, kStep);
    EXPECT_FALSE(crank->inStunt);
    EXPECT_FALSE(crank->stuntIsOn);
    // Front up: the spin is about -x, 11 pulses of 2,500,000 N·m for one step each.
    EXPECT_NEAR(body->angularVelocity().x, -11.0f * 2.5e6f * kStep / kInertia, 1e-3f);
}

TEST_F(StuntTest, TwoFlipsOverlapAndTheFirstToEndClearsTheFlags) {
    crank->startCoroutine(crank->StuntBackFlip360());
    frames(25, kStep); // 0.5 s later, the second
    crank->startCoroutine(crank->StuntBackFlip360());
    frames(70, kStep);
    EXPECT_FALSE(crank->stuntIsOn); // the first ended at 1.7 s, the second is still turning
    // 22 pulses in all, some landing on the same step.
    EXPECT_NEAR(body->angularVelocity().x, -22.0f * 2.5e6f * kStep / kInertia, 1e-3f);
}

TEST_F(StuntTest, TurnPulsesAboutTheBodysUpSixTimes) {
    crank->startCoroutine(crank->StuntTurnLeft180());
    const std::vector<int> expected{1, 6, 11, 16, 21, 26};
    EXPECT_EQ(pulses(58, {0, 1, 0}), expected);
    EXPECT_TRUE(crank->inStunt); // 1.2 s = 60 steps
    frames(3, kStep);
    EXPECT_FALSE(crank->inStunt);
    EXPECT_GT(body->angularVelocity().y, 0.0f); // toward its right
}

TEST_F(StuntTest, BunnyHopLiftsThenTipsTheFrontUpAndDown) {
    crank->startCoroutine(crank->StuntBunnyHope());
    frames(1, kStep);
    EXPECT_NEAR(body->velocity().y, 40000.0f * kStep / body->mass, 1e-3f);
    const std::vector<int> tips = pulses(20);
    const std::vector<int> expected{5, 15}; // 0.1 s and 0.3 s after the push
    EXPECT_EQ(tips, expected);
    EXPECT_NEAR(body->angularVelocity().x, (20000.0f - 14000.0f) * kStep / kInertia, 1e-5f);
    EXPECT_FALSE(crank->stuntIsOn);
}

TEST_F(StuntTest, HoldingLastsHalfASecondUnlessAFlipRuns) {
    crank->startCoroutine(crank->StuntHoldForOneSecond());
    EXPECT_TRUE(crank->stuntIsOn);
    frames(24, kStep);
    EXPECT_TRUE(crank->stuntIsOn);
    frames(2, kStep);
    EXPECT_FALSE(crank->stuntIsOn);
    crank->startCoroutine(crank->StuntBackFlip360());
    crank->startCoroutine(crank->StuntHoldForOneSecond());
    frames(30, kStep);
    EXPECT_TRUE(crank->stuntIsOn); // the flip keeps it
}

} // namespace
} // namespace vd
