#pragma once
// Where the player stands in the ride, as the HUD tells it: the gates passed of the lap's (or the
// level's) total, the coins taken, and in a race the lap and the place among the riders. The lap
// is the lap line's own count (the director's `PlayerLaps`), and the place follows the rule the
// line ends the race by: the riders home before the player are ahead, and once the player is home
// the place is the one the finish gave. Between those, a rider still out is ahead when the race's
// catch-up measures it ahead of the player along the course.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class CheckPoint;
class RaceCatchUp;

class RaceStandings : public Component {
public:
    static inline ObjectRef<RaceStandings> instance;

    int gatesPassed() const; // of this lap in a lap race
    int gatesTotal() const;  // of one lap in a lap race
    int coinsTaken() const { return coinsTaken_; }
    void noteCoin() { ++coinsTaken_; } // the player's bicycle took a coin
    bool isLapRace() const { return laps_ > 0; }
    int lap() const;         // 1 to laps(); 0 outside a lap race
    int lapsCounted() const; // the line's crossings: 0 before the start's, laps() + 1 once home
    int laps() const { return laps_; }
    bool isRace() const; // riders to race against
    int riders() const;  // the player and the AI riders
    int place() const;   // 1 to riders(); 0 outside a race

protected:
    void awake() override { instance = this; }
    void start() override;
    void fixedUpdate() override;

private:
    int chainPassed() const; // gates of the whole chain the player has passed, in order
    int ridersHome() const;

    std::vector<ObjectRef<CheckPoint>> chain_; // in riding order, every lap's
    ObjectRef<RaceCatchUp> catchUp_;
    int laps_ = 0;
    int coinsTaken_ = 0;
    int finishPlace_ = 0; // a sprint's place as the player reached the finish
};

} // namespace vd
