#include "stunts/StuntScore.h"

#include <algorithm>

namespace vd {

int StuntCombo::multiplier() const { return std::clamp(static_cast<int>(tricks.size()), 1, StuntScore::kMaxMultiplier); }

void StuntScore::land(const Trick& trick, std::vector<Change>& out) {
    if (comboOpen() && trick.started > chainUntil_) bank(out);
    combo_.tricks.push_back(trick.name);
    combo_.points += trick.points;
    out.push_back({Change::Kind::Added, combo_, trick});
    chainUntil_ = trick.landed + kChainSeconds;
    if (!trick.clean) bank(out); // a wobble ends the chain
}

void StuntScore::crash(std::vector<Change>& out) {
    if (!comboOpen()) return;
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

void StuntScore::bank(std::vector<Change>& out) {
    banked_ += combo_.total();
    best_ = std::max(best_, combo_.total());
    landed_.insert(landed_.end(), combo_.tricks.begin(), combo_.tricks.end());
    out.push_back({Change::Kind::Banked, combo_, {}});
    combo_ = {};
}

} // namespace vd
