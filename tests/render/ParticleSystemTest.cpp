/*
 * Runs particle effects through engine frames and counts the living particles, to check emission
 * rate, lifetime, bursts, the cap and the quality level's budget. The level and the time scale are
 * shared by the process, so the fixture starts each test at level 5, and a test that stops time
 * starts it again.
 */
#include "platform/core/Time.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() { QualitySettings::setQualityLevel(5); }
    ParticleSystem& system() { return object("Effect").addComponent<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateLivesItsLifetimeAndStopsEmittingOnRequest) {
    ParticleSystem& p = system();
    p.emissionRate = 30.0f;
    p.startLifetime = 1.0f;
    frames(30); // half a second
    // Half a second at 30 a second is 15, give or take one at the edge of a frame.
    EXPECT_NEAR(p.particleCount(), 15, 1);
    p.enableEmission = false;
    // The longest life, 1.2 s, is 72 frames, so 90 leave a margin.
    frames(90); // every particle has lived out its (at most 1.2 s) life
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsComeAtOnceWithinTheCap) {
    ParticleSystem& p = system();
    ParticlePresets::explosion(p);
    frames(5);
    EXPECT_EQ(p.particleCount(), 0) << "an explosion waits for its burst";
    p.emit(50);
    EXPECT_EQ(p.particleCount(), 50);
    p.emit(500);
    // The 50 already alive count towards the cap, so the second burst is cut short.
    EXPECT_EQ(p.particleCount(), p.maxParticles);
    const Mesh& quads = p.buildBillboards({1, 0, 0}, {0, 1, 0});
    // Each particle is drawn as a quad of two triangles.
    EXPECT_EQ(quads.triangleCount(), static_cast<std::size_t>(2 * p.maxParticles));
}

TEST_F(ParticleSystemTest, LowQualityEmitsFewerAndAFrozenGameFreezesTheEffect) {
    ParticleSystem& high = system();
    frames(60);
    const int atHigh = high.particleCount();
    QualitySettings::setQualityLevel(0);
    ParticleSystem& low = system();
    frames(60);
    EXPECT_LT(low.particleCount(), atHigh * 3 / 4);
    // Weather keeps its share whatever the level's budget: a snowy day stays snowy.
    ParticleSystem& weather = system();
    weather.lowestBudget = 1.0f;
    frames(60);
    EXPECT_NEAR(weather.particleCount(), atHigh, 1);
    // Counted just before time stops, so both births and deaths must halt.
    const int before = low.particleCount();
    Time::setTimeScale(0.0f);
    frames(60);
    Time::setTimeScale(1.0f);
    EXPECT_EQ(low.particleCount(), before);
}

TEST_F(ParticleSystemTest, EachWeatherAndEffectLookEmitsWithItsOwnMaterial) {
    for (void (*preset)(ParticleSystem&) : {&ParticlePresets::smoke, &ParticlePresets::rain, &ParticlePresets::snow, &ParticlePresets::sparkle}) {
        ParticleSystem& p = system();
        preset(p);
        frames(30);
        EXPECT_GT(p.particleCount(), 0);
        ASSERT_TRUE(p.material);
        EXPECT_TRUE(p.material->transparent()) << p.material->name << " blends over the scene";
    }
}

} // namespace
} // namespace vd::test
