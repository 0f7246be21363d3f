#pragma once
// The race's orbiting camera: the showroom camera's design, driven by the touch pad's pointer
// axes scaled by the frame time and the race's camera sensitivity, measuring its yaw from the
// rider's heading, with the automatic turn dying away by itself.
#include "bicycle/OrbitCameraBase.h"

namespace vd {

class OrbitCamera : public OrbitCameraBase {
public:
    float autoTimer = 5.0f; // kept for the scene author; nothing reads it

    // The race's camera sensitivity, set by the settings slider (0 until a sensitivity panel has
    // been shown). HudMenuManager's class-wide `sensitivity` names this same value.
    static inline float sensitivity = 0.0f;

    // The touch pad's pointer axes this frame: a drag of the first touch (in mouse-axis units, as
    // "Mouse X"/"Mouse Y" count), plus the gamepad's right stick.
    static glm::vec2 touchPadAxes();

protected:
    void addDrag() override;
    void afterDrag() override { autoRotateSpeed *= 0.5f; }
    float yawOffset() const override;
};

} // namespace vd
