// The ride goals, checked on `vardune ride` as a player would feel them: one ride per goal with
// the keyboard source, read back from the JSON samples.
#include "support/RunBinary.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vd {
namespace {

using Samples = std::vector<nlohmann::json>;

Samples ride(std::vector<std::string> args) {
    args.insert(args.begin(), "ride");
    const test::RunResult result = test::runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    Samples samples;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) samples.push_back(nlohmann::json::parse(line));
    return samples;
}

// Degrees in [0, 360) as a signed angle.
double signedAngle(double degrees) { return degrees > 180.0 ? degrees - 360.0 : degrees; }

double maxAbs(const Samples& samples, const char* angle, double from = 0.0, double to = 1e9) {
    double most = 0.0;
    for (const auto& s : samples)
        if (s["t"] >= from && s["t"] <= to) most = std::max(most, std::abs(signedAngle(s[angle].get<double>())));
    return most;
}

const nlohmann::json& at(const Samples& samples, double t) {
    const auto found = std::find_if(samples.begin(), samples.end(), [&](const nlohmann::json& s) { return s["t"].get<double>() >= t - 1e-6; });
    if (found == samples.end())
        throw std::runtime_error("no sample at t = " + std::to_string(t) + " s: the ride has " + std::to_string(samples.size()) + " samples");
    return *found;
}

double horizontalDistance(const nlohmann::json& a, const nlohmann::json& b) {
    return std::hypot(a["x"].get<double>() - b["x"].get<double>(), a["z"].get<double>() - b["z"].get<double>());
}

// Degrees the heading turned from `from` to `to` (s), summed sample by sample (+ to the right).
double turned(const Samples& samples, double from, double to) {
    double total = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i]["t"] > from && samples[i]["t"] <= to)
            total += signedAngle(std::fmod(samples[i]["yaw"].get<double>() - samples[i - 1]["yaw"].get<double>() + 360.0, 360.0));
    return total;
}

// Longest run of samples (s) with both wheels off the ground.
double longestFlight(const Samples& samples, double step) {
    double run = 0.0, longest = 0.0;
    for (const auto& s : samples) {
        run = s["front_in_air"].get<bool>() && s["rear_in_air"].get<bool>() ? run + step : 0.0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(RideGoalsTest, PedallingReachesCruisingSpeedAndStaysUp) {
    const Samples s = ride({"--key", "0:up:down", "--seconds", "60"});
    const auto fast = std::find_if(s.begin(), s.end(), [](const auto& x) { return x["speed_kmh"] >= 15.0; });
    ASSERT_NE(fast, s.end());
    // Legs push hard from a standstill and fade with speed: a brisk start, a top speed a BMX holds.
    EXPECT_LE((*fast)["t"].get<double>(), 3.0);
    for (const auto& x : s)
        if (x["t"] >= 30.0) {
            EXPECT_GE(x["speed_kmh"].get<double>(), 35.0) << x.dump();
            EXPECT_LE(x["speed_kmh"].get<double>(), 42.0) << x.dump();
        }
    EXPECT_LT(maxAbs(s, "roll"), 25.0);
}

TEST(RideGoalsTest, FullSteerTurnsRoundAndStraightensWhenReleased) {
    // Half throttle takes seven seconds to the turning speed.
    const Samples s = ride({"--throttle", "0.5", "--key", "7:d:down", "--key", "17:d:up", "--seconds", "23"});
    const double speed = at(s, 7.0)["speed_kmh"];
    EXPECT_GE(speed, 15.0);
    EXPECT_LE(speed, 20.0);
    EXPECT_GE(std::abs(turned(s, 7.0, 17.0)), 180.0);
    EXPECT_LT(maxAbs(s, "roll", 7.0, 17.0), 60.0);
    // Straight again: the heading holds over the last three seconds.
    EXPECT_LT(std::abs(signedAngle(at(s, 23.0)["yaw"].get<double>() - at(s, 20.0)["yaw"].get<double>())), 2.0);
}

TEST(RideGoalsTest, ATapOfTheSteeringKeyTurnsInProportionToItsLengthAtEverySpeed) {
    // The throttle let go at the speed, D tapped 0.2 s later, the heading read once it settles.
    const Samples pedalled = ride({"--key", "0:up:down", "--seconds", "20", "--every", "0.05"});
    const auto reach = [&](double kmh) {
        return std::find_if(pedalled.begin(), pedalled.end(), [&](const auto& x) { return x["speed_kmh"] >= kmh; })->at("t").get<double>();
    };
    const auto tapTurn = [](double from, double tap) {
        const double down = std::round((from + 0.2) * 60.0) / 60.0; // on a frame
        const Samples s = ride({"--key", "0:up:down", "--key", std::to_string(from) + ":up:up", "--key", std::to_string(down) + ":d:down",
                                "--key", std::to_string(down + tap) + ":d:up", "--seconds", std::to_string(down + tap + 0.8), "--every", "0"});
        return turned(s, down - 0.05, down + tap + 0.8);
    };
    const double slowShort = tapTurn(reach(15.0), 0.1), slowLong = tapTurn(reach(15.0), 0.2);
    const double fastShort = tapTurn(reach(32.0), 0.1), fastLong = tapTurn(reach(32.0), 0.2);
    // Twice the tap, about twice the turn (a slow ramp onto the lock would make it four times).
    EXPECT_GT(slowShort, 2.0);
    EXPECT_NEAR(slowLong / slowShort, 2.2, 0.5);
    EXPECT_NEAR(fastLong / fastShort, 2.2, 0.5);
    // At 32 km/h the same tap turns about as far as at 15.
    EXPECT_NEAR(fastShort / slowShort, 1.0, 0.25);
    EXPECT_NEAR(fastLong / slowLong, 1.0, 0.25);
}

TEST(RideGoalsTest, BrakeStopsShortAndThenBacksUp) {
    const Samples s = ride({"--key", "0:up:down", "--key", "20:up:up", "--brake-at", "20", "--seconds", "32", "--every", "0.05"});
    const nlohmann::json& braking = at(s, 20.0);
    EXPECT_GE(braking["speed_kmh"].get<double>(), 25.0);
    double furthest = braking["z"];
    for (const auto& x : s) furthest = std::max(furthest, x["z"].get<double>());
    EXPECT_LE(furthest - braking["z"].get<double>(), 15.0);
    EXPECT_LT(maxAbs(s, "pitch", 20.0), 45.0);
    EXPECT_LT(maxAbs(s, "roll", 20.0), 25.0); // no tumble
    // Still holding the brake at a standstill: it reverses.
    EXPECT_TRUE(s.back()["reverse"].get<bool>());
    EXPECT_LT(s.back()["z"].get<double>(), furthest - 1.0);
}

TEST(RideGoalsTest, CoastingFromCruisingSpeedRollsOnLikeABmx) {
    const Samples s = ride({"--key", "0:up:down", "--key", "14:up:up", "--seconds", "19", "--every", "0.1"});
    EXPECT_GE(at(s, 14.0)["speed_kmh"].get<double>(), 34.0);
    EXPECT_GE(at(s, 19.0)["speed_kmh"].get<double>(), 24.0);
}

TEST(RideGoalsTest, TheMainBrakeStopsAtLeastAsShortAsTheSkidBrake) {
    // From the same speed, each brake held to a standstill: how far it rolls.
    const auto stoppingDistance = [](const char* brake) {
        const Samples s = ride({"--key", "0:up:down", "--key", "20:up:up", brake, "20", "--seconds", "28", "--every", "0.05"});
        const auto stop = std::find_if(s.begin(), s.end(), [](const auto& x) { return x["t"] > 20.0 && x["speed_kmh"] < 1.0; });
        EXPECT_NE(stop, s.end()) << brake;
        return stop == s.end() ? 1e9 : horizontalDistance(at(s, 20.0), *stop);
    };
    const double main = stoppingDistance("--brake-at");
    const double skid = stoppingDistance("--rear-brake-at");
    EXPECT_LE(main, skid);
    EXPECT_LT(main, 15.0);
}

TEST(RideGoalsTest, RearBrakeSlidesTheRearAndLaysSkidMarks) {
    const Samples s = ride({"--key", "0:up:down", "--key", "8:up:up", "--rear-brake-at", "8", "--seconds", "11"});
    double leastGrip = 1.0;
    for (const auto& x : s) leastGrip = std::min(leastGrip, x["rear_side_stiffness"].get<double>());
    EXPECT_LT(leastGrip, 0.5);
    EXPECT_EQ(at(s, 7.5)["skid_marks"], 0);
    EXPECT_GT(s.back()["skid_marks"].get<int>(), 0);
}

TEST(RideGoalsTest, BunnyHopLiftsBothWheels) {
    const double frame = 1.0 / 60.0;
    const Samples s = ride({"--key", "0:up:down", "--key", "5:space:down", "--key", "5.1:space:up", "--seconds", "7",
                            "--every", std::to_string(frame)});
    EXPECT_GE(longestFlight(s, frame), 0.15);
    EXPECT_LT(maxAbs(s, "roll", 6.5), 25.0);
    EXPECT_FALSE(s.back()["front_in_air"].get<bool>());
}

TEST(RideGoalsTest, TappingSpaceHopsOnlyOffTheGround) {
    // 2.5 taps a second for six seconds: each hop lands before the next one can push.
    std::vector<std::string> args{"--seconds", "10", "--every", "0.1"};
    for (int i = 0; i < 41; ++i) {
        const double t = 2.0 + i * 0.15;
        for (const auto& key : {std::to_string(t) + ":space:down", std::to_string(t + 0.05) + ":space:up"})
            args.insert(args.end(), {"--key", key});
    }
    const Samples s = ride(args);
    double highest = 0.0;
    for (const auto& x : s) highest = std::max(highest, x["y"].get<double>());
    EXPECT_LT(highest, 1.5) << "a hop or two high, never a climb";
    EXPECT_LT(s.back()["y"].get<double>(), 0.35) << "back on the ground";
}

TEST(RideGoalsTest, SBrakesAndThenReversesAtAStandstill) {
    const Samples s = ride({"--key", "0:w:down", "--key", "10:w:up", "--key", "10:s:down", "--seconds", "18", "--every", "0.1"});
    EXPECT_GE(at(s, 10.0)["speed_kmh"].get<double>(), 25.0);
    double furthest = 0.0;
    for (const auto& x : s) furthest = std::max(furthest, x["z"].get<double>());
    EXPECT_LE(furthest - at(s, 10.0)["z"].get<double>(), 15.0) << "brakes as hard as the touch brake";
    EXPECT_TRUE(s.back()["reverse"].get<bool>());
    EXPECT_LT(s.back()["z"].get<double>(), furthest - 1.0) << "backs up";
}

TEST(RideGoalsTest, RestartPutsAFallenBicycleUprightWhereItLies) {
    // Started upside down, it rolls over onto its side; the restart key sets it on its wheels.
    const Samples s = ride({"--start-roll", "180", "--key", "2.5:r:down", "--key", "2.55:r:up", "--seconds", "5"});
    const nlohmann::json& fallen = at(s, 2.25);
    EXPECT_GT(std::abs(signedAngle(fallen["roll"].get<double>())), 60.0);
    EXPECT_LT(maxAbs(s, "roll", 3.5), 5.0);
    EXPECT_LT(maxAbs(s, "pitch", 3.5), 5.0);
    EXPECT_FALSE(s.back()["front_in_air"].get<bool>());
    EXPECT_LT(horizontalDistance(fallen, s.back()), 1.0);
}

TEST(RideGoalsTest, OffTheJumpItFliesAndLandsOnItsWheels) {
    // Off the deck's lip at about 6.8 s, down the landing slope, out on the flat from about 9 s.
    const Samples s = ride({"--start", "ramp", "--key", "0:up:down", "--seconds", "14", "--every", "0.05"});
    EXPECT_GE(longestFlight(s, 0.05), 1.0) << "air for a back flip";
    // The front wheel leaves the lip first: the telemetry tells the two wheels apart.
    EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](const auto& x) { return x["front_in_air"] && !x["rear_in_air"]; }));
    EXPECT_LT(maxAbs(s, "roll"), 25.0);
    EXPECT_LT(maxAbs(s, "pitch", 11.0), 15.0);
    EXPECT_FALSE(s.back()["crashed"].get<bool>());
    EXPECT_FALSE(s.back()["front_in_air"].get<bool>());
    EXPECT_FALSE(s.back()["rear_in_air"].get<bool>());
    EXPECT_GT(s.back()["speed_kmh"].get<double>(), 20.0);
}

TEST(RideGoalsTest, ABackFlipOffTheJumpComesRoundAndLandsOnTheWheels) {
    // Flat out along the deck up to 26 km/h, coasting from there to the lip (at about 6.65 s, 25
    // km/h), N pressed on the way up it or as the wheels leave it (the rear leaves at about 7.05 s).
    for (const char* press : {"6.7", "6.95", "7.0"}) {
        SCOPED_TRACE(std::string("N at ") + press);
        const Samples s = ride({"--start", "ramp", "--key", "0:up:down", "--key", "5.2:up:up", "--key", std::string(press) + ":n:down",
                                "--key", std::string(press) + "5:n:up", "--seconds", "13", "--every", "0.05"});
        bool upsideDown = false;
        for (const auto& x : s)
            upsideDown = upsideDown || std::cos(glm::radians(x["pitch"].get<double>())) * std::cos(glm::radians(x["roll"].get<double>())) < -0.5;
        EXPECT_TRUE(upsideDown) << "it went over";
        EXPECT_FALSE(s.back()["crashed"].get<bool>());
        EXPECT_FALSE(s.back()["front_in_air"].get<bool>());
        EXPECT_FALSE(s.back()["rear_in_air"].get<bool>());
        EXPECT_LT(maxAbs({s.back()}, "pitch"), 5.0);
        EXPECT_LT(maxAbs({s.back()}, "roll"), 5.0);
        EXPECT_GT(s.back()["speed_kmh"].get<double>(), 20.0) << "rides on";
    }
}

TEST(RideGoalsTest, ABackFlipOnTheFlatNeverLeavesTheBicycleStuck) {
    // Flat out, a flip with no jump to give it air: it comes round on the ground or it is a crash,
    // never a bicycle propped on its frame with a wheel off the ground for good.
    const Samples s = ride({"--throttle", "1", "--seconds", "14", "--every", "0.5", "--key", "8:n:down", "--key", "8.1:n:up"});
    const nlohmann::json& end = s.back();
    if (!end["crashed"].get<bool>()) {
        EXPECT_FALSE(end["front_in_air"].get<bool>()) << end.dump();
        EXPECT_FALSE(end["rear_in_air"].get<bool>()) << end.dump();
        EXPECT_GT(end["speed_kmh"].get<double>(), 10.0) << end.dump();
    }
}

TEST(RideGoalsTest, BadFlagsAreRefusedWithAMessage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"ride", "--key", "soon:space:down"}, "expected TIME:KEY:down"},
        {{"ride", "--key", "1:space:sideways"}, "expected TIME:KEY:down"},
        {{"ride", "--start", "moon"}, "--start must be flat, ramp, slope or wall"},
    };
    for (const auto& c : cases) {
        const test::RunResult result = test::runVardune(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
    EXPECT_NE(test::runVardune({"ride", "--vehicle", "9"}).exitCode, 0);
}

} // namespace
} // namespace vd
