#pragma once
// The race's catch-up: each physics step it measures how far along the course each AI rider is
// from the player and sets the share of its speed limit it rides at. A rider a long way behind
// rides up to 12 % faster, closing some of the gap; one far ahead eases off, down to 85 %; in
// between it rides at its level's pace. So a race stays close into its last third, and a player
// who falls far behind still sees the riders ahead within reach. It also keeps each rider's gap
// when the player is two thirds of the way round, for the run's report.
#include "ai/Kovo_AICarController.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "race/CourseLine.h"

#include <optional>
#include <vector>

namespace vd {

class RaceCatchUp : public Component {
public:
    // The rule: the share of its speed limit a rider rides at, `gap` m ahead of the player
    // (behind when negative).
    static float paceShare(float gap);

    struct RiderGap {
        ObjectRef<Kovo_AICarController> rider;
        int leg = 0;                        // its place on the course line
        float gap = 0.0f;                   // m ahead of the player now
        std::optional<float> atTwoThirds;   // m ahead when the player was two thirds of the way
    };

    // Empty until the race has started with its course and riders.
    const std::vector<RiderGap>& riders() const { return riders_; }
    float courseLength() const { return course_ ? course_->length() : 0.0f; } // m

protected:
    void fixedUpdate() override;

private:
    bool setUp();

    std::optional<CourseLine> course_;
    std::vector<RiderGap> riders_;
    int playerLeg_ = 0;
};

} // namespace vd
