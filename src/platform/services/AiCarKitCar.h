#pragma once
// A car of the AI-car kit that a level may carry: it drives on its own, and the race sees only
// its switch, its lap counter, its brake-zone flag and its start and end stamps.
#include "platform/core/Component.h"

namespace vd {

class AiCarKitCar : public Component {
public:
    int lap = 0;
    bool inBrakeZone = false; // the kit slows the car to its brake-zone speed
    float startTime = 0.0f;   // s of scaled game time
    float endTime = 0.0f;
};

} // namespace vd
