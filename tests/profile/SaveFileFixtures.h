#pragma once
// The reference save files written by the .NET formatter under Mono (tests/fixtures/nrbf), and
// the test holder the fresh ones were built from.
#include "profile/PlayerDataSerializeable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd::test {

std::string fixturePath(const std::string& name); // e.g. "played_profile.Gd"
std::string fixtureBytes(const std::string& name);
// What the reference reader printed for the fixture (name without extension).
nlohmann::ordered_json fixtureJson(const std::string& name);

// Same values and order, floats compared as floats (the reference prints them longer).
::testing::AssertionResult sameDump(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected);

// The holder values of the generator's fresh profiles.
struct TestHolder {
    static constexpr int kGold = 250, kCash = 700, kTotalLevels = 12;
    static PlayerCar car(int index);
    static PlayerEnvironment environment(int index);
    static constexpr int kCars = 3, kEnvironments = 2;
};

} // namespace vd::test
