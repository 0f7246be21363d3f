#pragma once
// The results screen's stunt line: when the results show, the ride's stunt score pays gold (a
// coin for every 10 points, beside the level's own payout) and is offered to the ride's best,
// and the line says so ("STUNT SCORE 1,060   +106 GOLD   NEW BEST").
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

namespace vd {

class StuntPayout : public Component {
public:
    static constexpr int kPointsPerGold = 10;

    // Scene-set.
    ObjectRef<Text> line;

    // State.
    int paid = -1; // gold paid this ride; -1 until the results have shown

protected:
    void onEnable() override;
};

} // namespace vd
