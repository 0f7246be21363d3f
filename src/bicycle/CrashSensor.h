#pragma once
// Feels what the bicycle and its rider run into and decides when that is a crash. Each physics
// step it measures the impact: how much the world's contacts and the wheels' suspension changed
// the bicycle's velocity beyond carrying its weight, over the last few steps (a wall or a hard
// landing takes two or three to stop it). A hard one, or the bicycle lying on its side,
// nose or back for a while, marks the bicycle crashed: the rider turns into a rag doll, the legs
// stop, and the restart puts him back. Others (the race's damage) read `impact` each step.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <array>
#include <glm/glm.hpp>

namespace vd {

class bicycle_code;

class CrashSensor : public Component {
public:
    // Scene-set.
    ObjectRef<bicycle_code> bike;   // default: the one on the same object
    float crashImpact = 4.5f;       // m/s of impact that throws the rider
    float lyingTilt = 60.0f;        // degrees from upright that count as lying over
    float lyingSeconds = 2.0f;      // s lying over before the rider gives up

    // State.
    float impact = 0.0f;            // m/s of velocity change over the last kImpactSteps steps
    float lyingFor = 0.0f;          // s the bicycle has been lying over

    static constexpr int kImpactSteps = 3;
    static constexpr glm::vec3 kRiderlessCentreOfMass{0.0f, -0.2f, 0.0f}; // m, the bicycle's own

protected:
    void start() override;
    void fixedUpdate() override;

private:
    float stepImpact() const; // m/s, the last step's alone

    std::array<float, kImpactSteps> recent_{};
    int next_ = 0;
    bool wasCrashed_ = false;
};

} // namespace vd
