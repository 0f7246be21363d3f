#pragma once
// The camera sensitivity slider: shows the stored sensitivity (never below 0.3) and makes each
// change the race camera's live value. A change is saved once the slider is let go (a drag would
// otherwise write the profile every frame). On the race's tutorial panel it also resumes the race.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Slider;

class SenstivityController : public Component {
public:
    static constexpr float kLowest = 0.3f;

    float Value = 1.0f;
    ObjectRef<Slider> slr;

    void OnValueChanged(float value);
    void HideFireTutorial(); // resumes the paused race

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void saveChange();

    bool unsaved_ = false; // a change waits for the slider to be let go
};

} // namespace vd
