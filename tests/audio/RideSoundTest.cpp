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
            rollAt(kmh / 3.6f);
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
        const double level = rms(heard), ticks = clicksPerSecond(heard, mix.mix.rate);
        const double expected = RideSynth::kRatchetTeeth * wheelTurns();
        std::printf("%.0f km/h: rms %.4f peak %.3f ticks %.1f/s (expected %.1f)\n", kmh, level, peak(heard), ticks, expected);
        EXPECT_GT(level, lastRms * 1.15);
        EXPECT_NEAR(ticks, expected, expected * 0.1) << "a tick per ratchet tooth";
        EXPECT_LT(peak(heard), 0.5f);
        lastRms = level;
    }
}

TEST_F(RideSoundTest, PedallingIsHeardOnlyWhilePedalling) {
    const double coasting = rms(ride(20.0f, 0.0f));
    const std::vector<float> pedalling = ride(20.0f, 1.0f);
    std::printf("coast %.4f pedal %.4f peak %.3f\n", coasting, rms(pedalling), peak(pedalling));
    EXPECT_GT(rms(pedalling), coasting * 1.3);
    EXPECT_NEAR(rms(ride(20.0f, 0.0f)), coasting, coasting * 0.2) << "and the pedalling falls silent as they stop";
}

} // namespace
} // namespace vd::test
