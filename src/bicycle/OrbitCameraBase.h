#pragma once
// The orbiting camera shared by the showroom (OrbitCameraMenu) and the race (OrbitCamera): it
// circles `target` at `distance`, a drag adds turning speed that dies away, the scroll wheel zooms,
// "r" switches a slow automatic turn on and off and Left Shift turns fast while held. Each kind
// says where its drag comes from, whether the orbit follows the target's heading, and what a
// missing target does.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class OrbitCameraBase : public Component {
public:
    // Scene settings.
    ObjectRef<GameObject> target; // orbited and looked at
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    float autoRotateSpeed = 1.0f;     // added, times frame time, to the yaw speed each frame
    float autoRotateSpeedFast = 5.0f; // while Left Shift is held
    float distance = 1.5f;            // m from the target
    float distanceMin = 1.0f, distanceMax = 3.0f; // m
    float speed = 1.0f;               // extra factor on horizontal dragging
    float xSpeed = 1.0f, ySpeed = 1.0f;
    float yMinLimit = -20.0f, yMaxLimit = 80.0f; // pitch limits, degrees
    float smoothTime = 2.0f;          // decay rate of the turning speed
    bool collision = false;           // pull in front of obstacles between camera and target

    // State.
    float originalAutoRotateSpeed = 1.0f;
    float autoRotateValue = 1.0f;     // +1 or -1
    float rotationYAxis = 0.0f, rotationXAxis = 0.0f; // degrees
    float velocityX = 0.0f, velocityY = 0.0f;         // degrees per frame
    bool faster = false;
    bool rkeyActive = false;

    // Adds 360 below -360, takes 360 off above 360, then clamps to min..max.
    static float ClampAngle(float angle, float min, float max);

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;

    // Adds this frame's drag to the turning speeds.
    virtual void addDrag() = 0;
    // Called with no target set.
    virtual void onNoTarget() {}
    // After the drag, before the angles move.
    virtual void afterDrag() {}
    // Degrees added to the orbit's yaw (the target's heading, for the race camera).
    virtual float yawOffset() const { return 0.0f; }
};

} // namespace vd
