#pragma once
// The ride's stunt score. Tricks chain into a combo when each begins within 2 s of the last
// one's clean landing; the combo's points are multiplied by its number of tricks (at most 5) and
// banked once the chain ends: when 2 s pass with no trick begun, or at once after a sketchy
// landing. A crash voids the combo: none of its points are banked.
#include "stunts/Trick.h"

#include <optional>
#include <string>
#include <vector>

namespace vd {

struct StuntCombo {
    std::vector<std::string> tricks; // names, in the order landed
    int points = 0;                  // the tricks' points before the multiplier
    int multiplier() const;          // 1 per trick, at most kMaxMultiplier
    int total() const { return points * multiplier(); }
};

class StuntScore {
public:
    static constexpr float kChainSeconds = 2.0f; // s from a clean landing in which the next trick must begin
    static constexpr int kMaxMultiplier = 5;

    // What the score did, for the pop-ups over the rider.
    struct Change {
        enum class Kind { Added, Banked, Voided };
        Kind kind = Kind::Added;
        StuntCombo combo; // after the trick was added, as banked, or as lost
        Trick trick;      // Added: the trick itself
    };

    // A trick the reader landed, at ride time `trick.landed`.
    void land(const Trick& trick, std::vector<Change>& out);
    // The rider crashed: the combo is lost.
    void crash(std::vector<Change>& out);
    // Banks the combo once its chain has run out at ride time `now`; `pendingSince` is when the
    // trick the reader is watching began, if it is watching one (it may still join the chain).
    void update(float now, std::optional<float> pendingSince, std::vector<Change>& out);
    // Banks what is open, as the ride ends.
    void finish(std::vector<Change>& out);

    // A stunt mission's star rating, read on the score as the clock's is on the time: the share
    // of the target beaten, 30 % or more 3 stars, 15 % or more 2, anything else 1.
    static int stars(int target, int score);
    // Whether `score` and the tricks banked (with the combo still open, as it would bank now)
    // reach a mission's target and land each trick it names (as the whole name or a part of one,
    // "Back Flip" in "Back Flip + 180").
    bool meets(int target, const std::vector<std::string>& tricks) const;
    int bankable() const { return banked_ + combo_.total(); }

    int banked() const { return banked_; }
    const StuntCombo& combo() const { return combo_; }
    bool comboOpen() const { return !combo_.tricks.empty(); }
    int best() const { return best_; } // the biggest combo banked
    const std::vector<std::string>& landedNames() const { return landed_; }

private:
    void bank(std::vector<Change>& out);

    int banked_ = 0;
    int best_ = 0;
    StuntCombo combo_;
    float chainUntil_ = 0.0f;        // s: the next trick must begin by then
    std::vector<std::string> landed_; // every trick banked this ride
};

} // namespace vd
