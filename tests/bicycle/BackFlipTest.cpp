// Why a back flip comes round: its eleven pulses each set the spin to the body's limit, and the
// angular drag bleeds it between them, so the limit alone decides how far it turns.
#include "BicycleFixture.h"

namespace vd {
namespace {

// The first bicycle high above any ground, coasting at riding speed, with nothing held.
class BackFlipTest : public test::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    BackFlipTest() {
        engine.addSystem<PhysicsWorld>();
        object("gameScenario").addComponent<controlHub>();
        const Template bicycle = bicycleTemplate(playerBicycles().front(), false);
        GameObject& root = object(bicycle.name);
        root.transform().setPosition({0, 500.0f, 0});
        bicycle.build(root);
        body = root.getComponent<Rigidbody>();
        pedals = root.transform().find(BicycleParts::Pedals)->gameObject().getComponent<pedalControls>();
        frames(1, kStep);
    }
    ~BackFlipTest() override { engine.scenes().unloadAll(); }

    // Degrees the flip turns the bicycle back (front up and over) in 2.5 s of air.
    float flip() {
        body->setVelocity({0, 0, 7.5f}); // 27 km/h, as off the kicker
        pedals->startCoroutine(pedals->StuntBackFlip360());
        float turned = 0.0f;
        for (int i = 0; i < 125; ++i) {
            frames(1, kStep);
            turned += glm::degrees(-glm::dot(body->angularVelocity(), body->transform().right()) * kStep);
        }
        return turned;
    }

    Rigidbody* body = nullptr;
    pedalControls* pedals = nullptr;
};

TEST_F(BackFlipTest, TheBicyclesSpinLimitTurnsItOnceRound) {
    EXPECT_NEAR(flip(), 360.0f, 10.0f);
}

TEST_F(BackFlipTest, AtTheEnginesDefaultSpinLimitItFallsSixtyDegreesShort) {
    body->maxAngularVelocity = 7.0f; // rad/s
    EXPECT_NEAR(flip(), 300.0f, 10.0f);
}

} // namespace
} // namespace vd
