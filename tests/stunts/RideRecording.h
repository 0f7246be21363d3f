#pragma once
// Rides recorded step by step as the trick reader samples them: on the ground, on one wheel, in
// the air turning about the frame's own axes at steady rates, touching down with an impact, and
// crashing. Each step is 0.02 s, the physics step.
#include "stunts/RideSample.h"

#include <cmath>
#include <vector>

namespace vd::test {

class RideRecording {
public:
    static constexpr float kStep = 0.02f; // s

    std::vector<RideSample> samples;

    // Both wheels down, upright, for `seconds`.
    RideRecording& ground(float seconds) {
        rotation_ = glm::quat(1, 0, 0, 0);
        return hold(seconds, [](RideSample& s) { s.frontDown = s.rearDown = true; });
    }
    // Ground until the next step is `seconds` after the last touch-down (a gap between tricks).
    RideRecording& gap(float seconds) { return ground(seconds - kStep); }
    RideRecording& oneWheel(float seconds, bool rear, bool pedalled) {
        return hold(seconds, [=](RideSample& s) {
            s.rearDown = rear;
            s.frontDown = !rear;
            s.rearDriven = pedalled;
        });
    }
    // Leaves the ground on a jump of `airSeconds` whose peak is `height` above the take-off.
    RideRecording& takeOff(float airSeconds, float height) {
        airSeconds_ = airSeconds;
        height_ = height;
        inAir_ = 0.0f;
        return *this;
    }
    // In the air for `seconds`, turning steadily about the frame's right (+ back), up and forward
    // axes by the degrees given.
    RideRecording& turn(float seconds, float pitch, float yaw, float roll) {
        const glm::vec3 rate = glm::radians(glm::vec3(-pitch, yaw, roll)) / seconds; // rad/s, the frame's axes
        return hold(seconds, [&](RideSample& s) {
            inAir_ += kStep;
            rotation_ = rotation_ * glm::angleAxis(glm::length(rate) * kStep, glm::length(rate) > 0 ? glm::normalize(rate) : glm::vec3(1, 0, 0));
            s.rotation = rotation_;
            s.angularVelocity = rotation_ * rate;
            s.frontDown = s.rearDown = false;
            const float t = inAir_ / airSeconds_; // a parabola through the take-off height
            s.position.y += 4.0f * height_ * t * (1.0f - t);
        });
    }
    RideRecording& fly(float seconds) { return turn(seconds, 0, 0, 0); }
    // Both wheels touch down as the frame lies now; the crash sensor feels `impact` m/s.
    RideRecording& land(float impact) {
        RideSample s;
        s.rotation = rotation_;
        s.position = origin_;
        s.impact = impact;
        samples.push_back(s);
        return *this;
    }
    // A reset puts the bicycle back on its wheels 50 m away.
    RideRecording& putBack() {
        origin_.x += 50.0f;
        return ground(1.0f);
    }
    // The rider is thrown, and lies for a second.
    RideRecording& crash() {
        return hold(1.0f, [](RideSample& s) { s.crashed = true; });
    }

private:
    template <typename Fill> RideRecording& hold(float seconds, Fill fill) {
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i) {
            RideSample s;
            s.dt = kStep;
            s.rotation = rotation_;
            s.position = origin_;
            fill(s);
            samples.push_back(s);
        }
        return *this;
    }

    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 origin_{0.0f};
    float airSeconds_ = 1.0f, height_ = 0.0f, inAir_ = 0.0f;
};

} // namespace vd::test
