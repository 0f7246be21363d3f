/*
 * Loads the reference fixtures as raw bytes or parsed JSON, compares JSON trees and supplies fixed
 * vehicle and environment rows. Both loaders build their paths through fixturePath. sameDump
 * starts a recursive compare at "root", which stops at the first difference and reports its place,
 * for example root.CarsList[1].ID.
 */
#include "SaveFileFixtures.h"
#include "support/TempDir.h"

#include <cmath>
#include <fstream>

namespace vd::test {

std::string fixturePath(const std::string& name) { return std::string(VARDUNE_FIXTURE_DIR) + "/nrbf/" + name; }

std::string fixtureBytes(const std::string& name) {
    // EXPECT records the missing name but does not stop, so the caller still receives an empty
    // string.
    const std::string bytes = readFile(fixturePath(name));
    EXPECT_FALSE(bytes.empty()) << "missing fixture " << name;
    return bytes;
}

nlohmann::ordered_json fixtureJson(const std::string& name) {
    std::ifstream in(fixturePath(name + ".json"));
    return nlohmann::ordered_json::parse(in);
}

namespace {

::testing::AssertionResult compare(const nlohmann::ordered_json& a, const nlohmann::ordered_json& e, const std::string& at) {
    // Numbers come before the type check because the JSON library stores 5, -5 and 5.0 under three
    // different types, and that check would refuse 5 against 5.0.
    if (a.is_number() && e.is_number()) {
        // One float on either side is enough to compare as floats: 0.4 and 0.4000000059604645
        // narrow to the same value. The sign test tells -0.0 from 0.0, which == treats as equal.
        const bool same = a.is_number_float() || e.is_number_float()
                              ? std::signbit(a.get<double>()) == std::signbit(e.get<double>()) &&
                                    static_cast<float>(a.get<double>()) == static_cast<float>(e.get<double>())
                              : a == e;
        if (same) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << e.dump();
    }
    if (a.type() != e.type()) return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << e.dump();
    if (a.is_object()) {
        if (a.size() != e.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " members, expected " << e.size();
        // Both iterators follow insertion order, so members in another order fail. The size check
        // above keeps ie from running past its end.
        for (auto ia = a.begin(), ie = e.begin(); ia != a.end(); ++ia, ++ie) {
            if (ia.key() != ie.key()) return ::testing::AssertionFailure() << at << ": member " << ia.key() << ", expected " << ie.key();
            if (auto r = compare(*ia, *ie, at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != e.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " entries, expected " << e.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = compare(a[i], e[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a == e) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << e.dump();
}

} // namespace

::testing::AssertionResult sameDump(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected) {
    return compare(actual, expected, "root");
}

PlayerCar TestHolder::car(int index) {
    const PlayerCar cars[kCars] = {
        {1, 0, 500, 0, 0.4f, 0.5f, 0.6f, 0.3f, false, false},
        {2, 2000, 900, 0, 0.55f, 0.6f, 0.5f, 0.45f, true, false},
        {3, 6000, 1500, 0, 0.7f, 0.75f, 0.65f, 0.6f, true, false},
    };
    // The index is not checked: it must lie from 0 to kCars - 1.
    return cars[index];
}

PlayerEnvironment TestHolder::environment(int index) {
    const PlayerEnvironment environments[kEnvironments] = {{1, 0, false}, {2, 3000, true}};
    return environments[index];
}

} // namespace vd::test
