#include "OfflineMix.h"
#include "bicycle/BicycleFixture.h"
#include "bicycle/RidingSound.h"
#include "platform/audio/GroundSurface.h"
#include "platform/render/Camera.h"

#include <glm/gtc/constants.hpp>

namespace vd::test {
namespace {

// The garage's first bicycle with its riding sound, heard from a camera riding 3 m behind it.
class RideSoundTest : public BicycleTest {
protected:
    RideSoundTest() {
        RidingSound::equip(bike->gameObject(), 1.0f);
        GameObject& ear = object("Ear", &bike->transform());
        ear.transform().setLocalPosition({0, 1, -3});
        ear.addComponent<Camera>();
        steps(2);
    }
    // Rolls on at `kmh` for `seconds`, pedalling by `pedal` (0..1), and returns what was heard
    // over the last second.
    std::vector<float> ride(float kmh, float pedal, double seconds = 1.5) {
        hub->Vertical = pedal;
        const int count = static_cast<int>(seconds / kStep);
        for (int i = 0; i < count; ++i) {
            // Along the ground, falling as it will: on the tyres all the way.
            glm::vec3 along = bike->transform().forward();
            along.y = 0.0f;
            body->setVelocity(glm::normalize(along) * (kmh / 3.6f) + glm::vec3(0, std::min(0.0f, body->velocity().y), 0));
            steps(1);
        }
        return mix.mix.mono(mix.seconds() - 1.0, 1.0);
    }
    float wheelTurns() const { return std::abs(rear().spin()) / glm::two_pi<float>(); }

    OfflineMix mix{engine};
};

TEST_F(RideSoundTest, AStandingBicycleIsSilent) {
    steps(100);
    const std::vector<float> heard = mix.mix.mono(mix.seconds() - 1.0, 1.0);
    EXPECT_EQ(peak(heard), 0.0f) << "not a sample above zero at a standstill";
}

TEST_F(RideSoundTest, LevelAndTickRateRiseWithSpeed) {
    double lastRms = 0.0;
    for (float kmh : {10.0f, 20.0f, 30.0f}) {
        SCOPED_TRACE(std::to_string(kmh) + " km/h");
        const std::vector<float> heard = ride(kmh, 0.0f);
        const double level = rms(heard), ticks = repetitionRate(heard, mix.mix.rate, 15.0, 300.0);
        const double expected = RideSynth::kRatchetTeeth * wheelTurns();
        EXPECT_GT(level, lastRms * 1.15);
        EXPECT_NEAR(ticks, expected, expected * 0.1) << "a tick per ratchet tooth";
        EXPECT_LT(peak(heard), 0.5f);
        lastRms = level;
    }
}

TEST_F(RideSoundTest, PedallingIsHeardOnlyWhilePedalling) {
    const double coasting = rms(ride(20.0f, 0.0f));
    const std::vector<float> pedalling = ride(20.0f, 1.0f);
    EXPECT_GT(rms(pedalling), coasting * 1.3);
    EXPECT_NEAR(rms(ride(20.0f, 0.0f)), coasting, coasting * 0.2) << "and the pedalling falls silent as they stop";
}

TEST_F(RideSoundTest, ALandingThumpsByHowHardItWas) {
    steps(100); // at rest
    float lastPeak = 0.0f;
    for (float drop : {0.0f, 0.45f, 0.9f}) { // m, all soft enough not to throw the rider
        SCOPED_TRACE(std::to_string(drop) + " m");
        const double from = mix.seconds();
        bike->transform().setPosition(bike->transform().position() + glm::vec3(0, drop, 0));
        body->setVelocity({});
        steps(75); // down and settled
        // The thump's low end, under the ticks and tyres of the wheels set spinning.
        const float heard = peak(lowPassed(mix.mix.mono(from, mix.seconds() - from), mix.mix.rate, 200.0f));
        if (drop == 0.0f) EXPECT_EQ(heard, 0.0f) << "standing is no landing";
        else EXPECT_GT(heard, std::max(0.02f, lastPeak * 1.3f)) << "a thump, and harder from higher";
        lastPeak = heard;
    }
}

TEST_F(RideSoundTest, TheDropFromTheSpawnIsNoLanding) {
    // A bicycle placed in the air, its sound new, as the spawner puts one down.
    destroy(bike->gameObject().getComponent<RidingSound>());
    destroy(bike->gameObject().getComponent<RideSynth>());
    bike->transform().setPosition(bike->transform().position() + glm::vec3(0, 0.9f, 0));
    bike->gameObject().addComponent<RidingSound>();
    const double from = mix.seconds();
    steps(75);
    EXPECT_LT(peak(lowPassed(mix.mix.mono(from, mix.seconds() - from), mix.mix.rate, 200.0f)), 0.02f);
}

TEST_F(RideSoundTest, EachSurfaceRollsItsOwnWay) {
    GroundSurface& ground = GameObject::find("Ground")->addComponent<GroundSurface>();
    ride(25.0f, 1.0f); // up to speed
    struct Heard {
        TyreSurface surface;
        double level, dullness;
    };
    std::vector<Heard> heard;
    for (TyreSurface surface : {TyreSurface::Grass, TyreSurface::Dirt, TyreSurface::Asphalt, TyreSurface::Wood, TyreSurface::Stone}) {
        ground.surface = surface;
        const std::vector<float> s = ride(25.0f, 1.0f); // pedalling: no freewheel ticks over the tyres
        heard.push_back({surface, rms(s), lowShare(s, mix.mix.rate, 400.0f)});
    }
    for (std::size_t a = 0; a < heard.size(); ++a)
        for (std::size_t b = a + 1; b < heard.size(); ++b) {
            const auto apart = [](double x, double y) { return std::abs(x - y) > 0.08 * std::max(x, y); };
            EXPECT_TRUE(apart(heard[a].level, heard[b].level) || apart(heard[a].dullness, heard[b].dullness))
                << "surfaces " << static_cast<int>(heard[a].surface) << " and " << static_cast<int>(heard[b].surface) << " sound alike";
        }
}

} // namespace
} // namespace vd::test
