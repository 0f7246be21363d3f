// The trick reader on recorded rides: each row a ride, the tricks it names and their points
// (worked from the table: height doubles an air's points at 5 m, a sketchy landing halves them).
#include "RideRecording.h"

#include "stunts/StuntScore.h"
#include "stunts/TrickReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vd {
namespace {

using test::RideRecording;

struct Read {
    std::vector<Trick> tricks;
    int crashes = 0;
};

Read readRide(const RideRecording& ride) {
    TrickReader reader;
    std::vector<TrickEvent> events;
    for (const RideSample& s : ride.samples) reader.read(s, events);
    Read out;
    for (const TrickEvent& e : events) {
        if (e.kind == TrickEvent::Kind::Crashed) ++out.crashes;
        else out.tricks.push_back(e.trick);
    }
    return out;
}

struct Landed {
    std::string name;
    int points;
    bool clean;
};

struct RideRow {
    const char* ride;
    std::function<void(RideRecording&)> record;
    std::vector<Landed> tricks;
    int crashes = 0;
};

TEST(TrickReaderTest, NamesAndScoresTheTricksOfRecordedRides) {
    const std::vector<RideRow> rows = {
        // 200 a second of air × 1.2 for a metre up.
        {"airtime", [](RideRecording& r) { r.ground(1).takeOff(1.4f, 1.0f).fly(1.4f).land(1.0f).ground(1); }, {{"Big Air 1.4 s", 340, true}}},
        // Under a second of air is a hop: 100 × 1.1 for half a metre.
        {"hop", [](RideRecording& r) { r.ground(1).takeOff(0.5f, 0.5f).fly(0.5f).land(0.5f).ground(1); }, {{"Hop", 110, true}}},
        // 1000 × 1.4 for two metres up.
        {"back flip", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 360, 0, 0).land(1.5f).ground(1); }, {{"Back Flip", 1400, true}}},
        // A front flip, the other way over: 1500 × 1.4.
        {"front flip", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, -360, 0, 0).land(1.5f).ground(1); }, {{"Front Flip", 2100, true}}},
        // 400 × 1.2.
        {"180", [](RideRecording& r) { r.ground(1).takeOff(1.0f, 1.0f).turn(1.0f, 0, 180, 0).land(1.0f).ground(1); }, {{"180", 480, true}}},
        // 155 degrees is a 180 within the tolerance; the other way round counts alike.
        {"180 short", [](RideRecording& r) { r.ground(1).takeOff(1.0f, 1.0f).turn(1.0f, 0, -155, 0).land(1.0f).ground(1); }, {{"180", 480, true}}},
        {"360", [](RideRecording& r) { r.ground(1).takeOff(1.2f, 1.0f).turn(1.2f, 0, 360, 0).land(1.0f).ground(1); }, {{"360", 960, true}}},
        // (1000 + 400) × 1.4: the flip first, then the turn.
        {"flip + 180", [](RideRecording& r) { r.ground(1).takeOff(1.6f, 2.0f).turn(1.1f, 360, 0, 0).turn(0.5f, 0, 180, 0).land(1.5f).ground(1); },
         {{"Back Flip + 180", 1960, true}}},
        // 150 a second, coasting on the rear wheel.
        {"manual", [](RideRecording& r) { r.ground(1).oneWheel(2.1f, true, false).ground(1); }, {{"Manual 2.1 s", 320, true}}},
        {"wheelie", [](RideRecording& r) { r.ground(1).oneWheel(1.5f, true, true).ground(1); }, {{"Wheelie 1.5 s", 150, true}}},
        {"nose manual", [](RideRecording& r) { r.ground(1).oneWheel(1.3f, false, false).ground(1); }, {{"Nose Manual 1.3 s", 330, true}}},
        // Under a second on one wheel, or a bump's moment in the air, is riding, not a trick.
        {"short manual", [](RideRecording& r) { r.ground(1).oneWheel(0.9f, true, false).ground(1); }, {}},
        {"bump", [](RideRecording& r) { r.ground(1).takeOff(0.1f, 0.05f).fly(0.1f).land(0.3f).ground(1); }, {}},
        // Thrown on landing: the flip scores nothing.
        {"crash on landing", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 360, 0, 0).land(5.0f).crash(); }, {}, 1},
        // Put back by a reset in mid-air: nothing landed.
        {"reset in the air", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(0.7f, 200, 0, 0).putBack(); }, {}, 1},
        // Dropped in at the start: the reader waits for both wheels before it reads anything.
        {"dropped in", [](RideRecording& r) { r.takeOff(0.5f, 0.0f).fly(0.5f).land(1.0f).ground(1); }, {}},
        // Short of the 330 degrees a flip needs, it lands 60 degrees back: big air, sketchy, halved.
        {"flip lands at 300", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 300, 0, 0).land(1.5f).ground(1); },
         {{"Big Air 1.5 s", 210, false}}},
        // The tolerance from both sides: 335 degrees is a flip (and lands clean, 25 degrees short),
        // 320 is not (and lands 40 degrees over: sketchy).
        {"flip at 335", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 335, 0, 0).land(1.5f).ground(1); }, {{"Back Flip", 1400, true}}},
        {"flip at 320", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 320, 0, 0).land(1.5f).ground(1); },
         {{"Big Air 1.5 s", 210, false}}},
        // A hard landing upright is sketchy too: 1400 halved.
        {"hard landing", [](RideRecording& r) { r.ground(1).takeOff(1.5f, 2.0f).turn(1.5f, 360, 0, 0).land(3.5f).ground(1); }, {{"Back Flip", 700, false}}},
    };
    for (const RideRow& row : rows) {
        SCOPED_TRACE(row.ride);
        RideRecording ride;
        row.record(ride);
        const Read read = readRide(ride);
        EXPECT_EQ(read.crashes, row.crashes);
        ASSERT_EQ(read.tricks.size(), row.tricks.size());
        for (std::size_t i = 0; i < row.tricks.size(); ++i) {
            EXPECT_EQ(read.tricks[i].name, row.tricks[i].name);
            EXPECT_EQ(read.tricks[i].points, row.tricks[i].points);
            EXPECT_EQ(read.tricks[i].clean, row.tricks[i].clean);
        }
    }
}

TEST(TrickReaderTest, AManualRiddenOffALipIsLandedAsTheAirBegins) {
    RideRecording ride;
    ride.ground(1).oneWheel(1.2f, true, false).takeOff(1.0f, 1.0f).fly(1.0f).land(1.0f).ground(1);
    const Read read = readRide(ride);
    ASSERT_EQ(read.tricks.size(), 2u);
    EXPECT_EQ(read.tricks[0].name, "Manual 1.2 s");
    EXPECT_EQ(read.tricks[1].name, "Big Air 1.0 s");
    EXPECT_FLOAT_EQ(read.tricks[1].started, read.tricks[0].landed); // one chain
}

// The score of a recorded ride, its tricks fed as the tracker feeds them.
struct Scored {
    int banked = 0;
    std::vector<StuntScore::Change> changes;
    int count(StuntScore::Change::Kind kind) const {
        return static_cast<int>(std::count_if(changes.begin(), changes.end(), [&](const auto& c) { return c.kind == kind; }));
    }
};

Scored scoreRide(const RideRecording& ride) {
    TrickReader reader;
    StuntScore score;
    Scored out;
    std::vector<TrickEvent> events;
    for (const RideSample& s : ride.samples) {
        events.clear();
        reader.read(s, events);
        for (const TrickEvent& e : events) {
            if (e.kind == TrickEvent::Kind::Crashed) score.crash(out.changes);
            else score.land(e.trick, out.changes);
        }
        score.update(reader.now(), reader.pendingSince(), out.changes);
    }
    score.finish(out.changes);
    out.banked = score.banked();
    return out;
}

// Two hops, 110 each, the second taking off `gap` s after the first touched down.
RideRecording twoHops(float gap) {
    RideRecording ride;
    ride.ground(1).takeOff(0.5f, 0.5f).fly(0.5f).land(0.5f).gap(gap).takeOff(0.5f, 0.5f).fly(0.5f).land(0.5f).ground(3);
    return ride;
}

TEST(StuntScoreTest, TricksBegunWithinTwoSecondsOfACleanLandingChainIntoACombo) {
    using Kind = StuntScore::Change::Kind;
    const Scored chained = scoreRide(twoHops(1.9f));
    EXPECT_EQ(chained.count(Kind::Banked), 1);
    EXPECT_EQ(chained.banked, 2 * (110 + 110)); // ×2 for two tricks
    const Scored apart = scoreRide(twoHops(2.1f));
    EXPECT_EQ(apart.count(Kind::Banked), 2);
    EXPECT_EQ(apart.banked, 110 + 110);
}

TEST(StuntScoreTest, ACrashVoidsTheWholeCombo) {
    using Kind = StuntScore::Change::Kind;
    RideRecording ride;
    ride.ground(1).takeOff(0.5f, 0.5f).fly(0.5f).land(0.5f).gap(1.0f).takeOff(1.5f, 2.0f).turn(1.5f, 360, 0, 0).land(5.0f).crash().ground(3);
    const Scored s = scoreRide(ride);
    EXPECT_EQ(s.count(Kind::Voided), 1);
    ASSERT_EQ(s.changes.back().kind, Kind::Voided);
    EXPECT_EQ(s.changes.back().combo.tricks, std::vector<std::string>{"Hop"}); // the hop was still in the chain
    EXPECT_EQ(s.banked, 0);
}

TEST(StuntScoreTest, ASketchyLandingBanksTheChainAtOnceAndTheMultiplierStopsAtFive) {
    using Kind = StuntScore::Change::Kind;
    RideRecording ride;
    ride.ground(1);
    for (int i = 0; i < 6; ++i) ride.takeOff(0.5f, 0.5f).fly(0.5f).land(0.5f).gap(1.0f);
    ride.takeOff(0.5f, 1.0f).fly(0.5f).land(3.5f).ground(0.5f); // a metre up, landed hard: 120 halved, and the chain ends here
    const Scored s = scoreRide(ride);
    EXPECT_EQ(s.count(Kind::Banked), 1);
    EXPECT_EQ(s.changes.back().combo.tricks.size(), 7u);
    EXPECT_EQ(s.banked, 5 * (6 * 110 + 60));
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// The clock's rule read on the score: 30 % over the target is 3 stars, 15 % is 2, both counting
// when met exactly.
TEST(StuntScoreTest, AStuntMissionsStarsAreReadOnTheScoreAtItsThresholdsExactly) {
    const struct {
        int target, score, stars;
    } rows[] = {
        {1000, 1300, 3}, {1000, 1299, 2}, {1000, 1150, 2}, {1000, 1149, 1}, {1000, 1000, 1}, {1000, 400, 1}, {500, 650, 3}, {0, 5000, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.score) + " of " + std::to_string(row.target));
        EXPECT_EQ(StuntScore::stars(row.target, row.score), row.stars);
    }
}

TEST(StuntScoreTest, AMissionIsMetByTheScoreWithTheOpenComboAndEveryNamedTrickLanded) {
    StuntScore score;
    std::vector<StuntScore::Change> changes;
    score.land({"Back Flip + 180", 1400, true, 0.0f, 1.0f, {}}, changes);
    EXPECT_TRUE(score.meets(1400, {"Back Flip"})) << "the open combo counts as it would bank";
    EXPECT_TRUE(score.meets(1400, {"180"}));
    EXPECT_FALSE(score.meets(1401, {}));
    EXPECT_FALSE(score.meets(100, {"Front Flip"}));
    EXPECT_FALSE(score.meets(100, {"18"})) << "whole words only";
    score.crash(changes);
    EXPECT_FALSE(score.meets(100, {"Back Flip"})) << "a crash took it";
}

} // namespace
} // namespace vd
