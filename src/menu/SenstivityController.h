#pragma once
// The camera sensitivity slider: shows the stored sensitivity (never below 0.3) and makes each
// change the race camera's live value. On the race's tutorial panel it also resumes the race.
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
};

} // namespace vd
