/*
 * Gathers landed tricks into an open combo and turns it into banked points. land() adds a trick,
 * and the combo leaves either through bank(), reached from land(), update() and finish(), or
 * through crash(), which drops it. Each step is appended to the caller's list as a Change. The
 * caller must keep passing the ride time to update(), or a chain that ran out stays open until the
 * next trick or the end.
 */
#include "stunts/StuntScore.h"

#include <algorithm>

namespace vd {

int StuntCombo::multiplier() const { return std::clamp(static_cast<int>(tricks.size()), 1, StuntScore::kMaxMultiplier); }

void StuntScore::land(const Trick& trick, std::vector<Change>& out) {
    // The trick's start decides, not its landing: with the chain open until 12.0 s, a trick begun
    // at 11.9 and landed at 13.5 still joins. A later one banks the old combo first and opens a
    // new one.
    if (comboOpen() && trick.started > chainUntil_) bank(out);
    combo_.tricks.push_back(trick.name);
    combo_.points += trick.points;
    out.push_back({Change::Kind::Added, combo_, trick});
    chainUntil_ = trick.landed + kChainSeconds;
    if (!trick.clean) bank(out); // a wobble ends the chain
}

void StuntScore::crash(std::vector<Change>& out) {
    if (!comboOpen()) return;
    // The change copies the combo before it is cleared, so the listener can show what was lost.
    out.push_back({Change::Kind::Voided, combo_, {}});
    combo_ = {};
}

void StuntScore::update(float now, std::optional<float> pendingSince, std::vector<Change>& out) {
    if (!comboOpen() || now <= chainUntil_) return;
    if (pendingSince && *pendingSince <= chainUntil_) return; // it began in time: it may join
    bank(out);
}

void StuntScore::finish(std::vector<Change>& out) {
    if (comboOpen()) bank(out);
}

int StuntScore::stars(int target, int score) {
    if (target <= 0) return 1;
    // Multiplying instead of dividing keeps this exact, in 64 bits so that large scores do not
    // overflow. For a target of 2000, a score of 2300 gives 30000 = 15 × 2000, so 2 stars; 2600
    // gives 60000 = 30 × 2000, so 3.
    const long long over = (static_cast<long long>(score) - target) * 100; // % of the target beaten, × target
    if (over >= 30LL * target) return 3;
    if (over >= 15LL * target) return 2;
    return 1;
}

bool StuntScore::meets(int target, const std::vector<std::string>& tricks) const {
    if (bankable() < target) return false;
    const auto landed = [&](const std::string& trick) {
        const auto has = [&](const std::string& name) {
            // Whole words only: "180" is not in "1800"; "Back Flip" is in "Double Back Flip".
            for (std::size_t at = name.find(trick); at != std::string::npos; at = name.find(trick, at + 1)) {
                const std::size_t end = at + trick.size();
                const bool starts = at == 0 || name[at - 1] == ' ';
                const bool ends = end == name.size() || name[end] == ' ';
                if (starts && ends) return true;
            }
            return false;
        };
        // The open combo's names are searched too, to match bankable(), which already counts its
        // points.
        return std::any_of(landed_.begin(), landed_.end(), has) || std::any_of(combo_.tricks.begin(), combo_.tricks.end(), has);
    };
    return std::all_of(tricks.begin(), tricks.end(), landed);
}

void StuntScore::bank(std::vector<Change>& out) {
    banked_ += combo_.total();
    best_ = std::max(best_, combo_.total());
    landed_.insert(landed_.end(), combo_.tricks.begin(), combo_.tricks.end());
    // The total and the names must be taken before the reset below empties the combo.
    out.push_back({Change::Kind::Banked, combo_, {}});
    combo_ = {};
}

} // namespace vd
