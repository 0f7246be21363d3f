#pragma once
// A coin on the track: the player's bicycle picks it up for 5 gold, saved at once.
#include "platform/core/Component.h"

namespace vd {

class CoinCollector : public Component {
public:
    static constexpr int kGold = 5;

    void stopAnim(); // hides the shared pick-up effect
    void onTriggerEnter(Collider& other) override;
};

} // namespace vd
