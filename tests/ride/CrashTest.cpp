// When a ride ends in a crash: hard impacts and lying over do, clean landings never.
#include "RideFixture.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/biker_logic_mecanim.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {
namespace {

using test::RideTest;

// Each row loads a fresh ground, so no ride inherits a crash from the one before, and the verdict
// is bike->crashed when its loop ends.
TEST_F(RideTest, HardImpactsAndLyingOverCrashCleanLandingsNever) {
    struct Ride {
        const char* what;
        RideStart start;
        float startRoll;  // degrees
        float dropHeight; // m above the usual start
        float rollKmh;    // already rolling at this speed, 10 m before where it starts
        float stickAt;    // forward stick held from the start
        // Never is -1: it divides to step -50, and its release to -45, which a loop counting from
        // 0 cannot reach. A hop at 5 s presses at step 250 and releases at 255, a hold of 0.1 s.
        float hopAt;      // s, the Space key (or never)
        float seconds;
        bool crashes;
    };
    const Ride rides[] = {
        {"clean landing off the jump, flat out", RideStart::Ramp, 0, 0, 0, 1.0f, -1, 12, false},
        {"bunny hop landing", RideStart::Flat, 0, 0, 0, 1.0f, 5, 7, false},
        {"a drop of 1 m onto the wheels", RideStart::Flat, 0, 1.0f, 0, 0.0f, -1, 3, false},
        {"bumping into the wall at 8 km/h", RideStart::Wall, 0, 0, 8.0f, 0.1f, -1, 7, false},
        {"into the wall at 20 km/h", RideStart::Wall, 0, 0, 20.0f, 0.3f, -1, 4, true},
        {"a drop of 5 m", RideStart::Flat, 0, 5.0f, 0, 0.0f, -1, 3, true},
        {"upside down, rolling onto its side", RideStart::Flat, 180, 0, 0, 0.0f, -1, 3, true},
    };
    for (const Ride& r : rides) {
        SCOPED_TRACE(r.what);
        RideGroundOptions options;
        options.start = r.start;
        options.startRoll = r.startRoll;
        load(options);
        bike->transform().setPosition(bike->transform().position() + glm::vec3(0, r.dropHeight, r.rollKmh > 0 ? 20.0f : 0.0f));
        // Dividing km/h by 3.6 gives m/s, so 20 becomes about 5.6. This has to follow load(),
        // which refreshes bike and body.
        body->setVelocity(bike->transform().forward() * (r.rollKmh / 3.6f));
        stick(r.stickAt);
        float hardest = 0.0f;
        const int steps = static_cast<int>(r.seconds / kStep);
        // Ends at the first crash, so a row that expects none has to last its full time.
        for (int step = 0; step < steps && !bike->crashed; ++step) {
            if (step == static_cast<int>(r.hopAt / kStep)) keys->pending.emplace_back("space", true);
            if (step == static_cast<int>(r.hopAt / kStep) + 5) keys->pending.emplace_back("space", false);
            frames(1, kStep);
            hardest = std::max(hardest, sensor->impact);
        }
        EXPECT_EQ(bike->crashed, r.crashes) << "hardest impact " << hardest << " m/s";
        // The axis is held in Input, not on the bicycle, so it has to be let go by hand.
        stick(0.0f);
    }
}

TEST_F(RideTest, LyingOverCrashesAfterTwoSeconds) {
    RideGroundOptions options;
    options.startRoll = 180.0f;
    load(options);
    // 95 steps, then 15 more: the checks fall at 1.9 s and 2.2 s, either side of the limit.
    ride(1.9f);
    EXPECT_FALSE(bike->crashed);
    ride(0.3f);
    EXPECT_TRUE(bike->crashed);
}

TEST_F(RideTest, ACrashThrowsTheRiderStopsTheLegsAndRestartPutsHimBack) {
    RideGroundOptions options;
    options.start = RideStart::Wall;
    load(options);
    stick(1.0f);
    // Allows up to 600 frames, 12 s, to reach the wall.
    for (int i = 0; i < 600 && !bike->crashed; ++i) frames(1, kStep);
    ASSERT_TRUE(bike->crashed);
    ride(0.5f);
    // The pointer is used again after the restart, which therefore has to keep this rider object
    // instead of building a new one.
    auto* rider = bike->transform().find(BicycleParts::Rider)->gameObject().getComponent<biker_logic_mecanim>();
    EXPECT_TRUE(rider->ragdollLaunched);
    ASSERT_NE(rider->ragdollCopy(), nullptr);
    EXPECT_FALSE(rider->transform().find(RiderBones::Hips)->gameObject().activeSelf());
    EXPECT_EQ(bike->coll_rearWheel->motorTorque, 0.0f) << "the throttle is still held, but nobody pedals";

    keys->pending.emplace_back("r", true);
    frames(1, kStep);
    keys->pending.emplace_back("r", false);
    ride(1.0f);
    EXPECT_FALSE(bike->crashed);
    EXPECT_FALSE(rider->ragdollLaunched);
    EXPECT_TRUE(rider->transform().find(RiderBones::Hips)->gameObject().activeSelf());
    EXPECT_TRUE(onItsWheels());
    // The stick has been forward since before the crash, so torque returns without new input.
    EXPECT_GT(bike->coll_rearWheel->motorTorque, 0.0f) << "pedalling again";
}

} // namespace
} // namespace vd
