#pragma once
// The results' account of the run, under the Part's coins line: what the run paid in all (the
// gold of the results with the coins taken on the way, and the cash), the finishing time and the
// level's best time, kept beside the profile and bettered by a win. It sits on the results
// screen's object after its `GameOverMenuManager`, so it reads each settlement just made.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"
#include "platform/render/Color.h"

#include <optional>
#include <string>

namespace vd {

class RunSummary : public Component {
public:
    // Scene-set.
    ObjectRef<Text> gold;     // "+1001": the gold the run added to the profile
    ObjectRef<Text> goldNote; // "(6 COINS +30)": the part the coins paid on the way
    ObjectRef<Text> cash;     // "+900"
    Color newBestColor{1.0f};
    ObjectRef<Text> times;    // "TIME 1:12.45   BEST 1:05.30", or "... NEW BEST" in the accent colour

    // State: the figures last shown.
    int goldPaid = 0, coinGold = 0, cashPaid = 0;
    float seconds = 0.0f;
    std::optional<float> bestSeconds;
    bool newBest = false;

    // The best-times key of the level being played: "story-03", "race-05"; empty in free riding.
    static std::string levelKey();

protected:
    void onEnable() override;

private:
    void settleBestTime();

    Color plainColor_{1.0f}; // the times line's own colour
    bool plainColorKept_ = false;
};

} // namespace vd
