#pragma once
// The trick reader and the stunt score on the player's bicycle: each physics step of a running
// ride it samples the bicycle (how it lies and turns, its wheels, the crash sensor), reads the
// tricks off it and keeps the ride's score. The HUD listens for what the score does.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "stunts/StuntScore.h"
#include "stunts/TrickReader.h"

#include <functional>
#include <vector>

namespace vd {

class bicycle_code;
class CrashSensor;

class StuntTracker : public Component {
public:
    static inline ObjectRef<StuntTracker> current; // the player's, in the ride under way

    // Scene-set.
    ObjectRef<bicycle_code> bike;   // default: the one on the same object
    ObjectRef<CrashSensor> sensor;  // default: the one on the same object
    // Told each change of the score as it happens (the pop-ups over the rider).
    std::function<void(const StuntScore::Change&)> onChange;

    const TrickReader& reader() const { return reader_; }
    const StuntScore& score() const { return score_; }
    // Banks the combo still open: the ride is over.
    void settle();

protected:
    void awake() override { current = this; }
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override; // the developer overlay's plots of what the reader measures

private:
    void tell();

    TrickReader reader_;
    StuntScore score_;
    std::vector<TrickEvent> events_;        // this step's, kept to spare the allocation
    std::vector<StuntScore::Change> changes_;
    bool settled_ = false;
};

} // namespace vd
