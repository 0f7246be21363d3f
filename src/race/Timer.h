#pragma once
// The race clock: counts scaled time in physics steps while the race runs, shows the elapsed
// time or, in a timed mission, the time left, ends a timed mission when it runs out, and rates a
// run with one to three stars.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

#include <string>

namespace vd {

class Level;

class Timer : public Component {
public:
    static inline ObjectRef<Timer> Instance;

    // Scene-set.
    ObjectRef<Text> timerLabel;

    // State.
    float time = 0.0f;     // s of race time
    float tempTime = 0.0f; // s shown: elapsed, or left in a timed mission

    void resetTime();
    int getStars() const;

    // "{0:00} : {1:00}": whole minutes, then whole seconds within the minute.
    static std::string format(float seconds);
    // The star rating of a run that took `used` of a level's `limit` seconds.
    static int stars(float limit, float used);

protected:
    void awake() override { Instance = this; }
    void start() override;
    void fixedUpdate() override;

private:
    void show();
};

} // namespace vd
