#pragma once
// A slow zoom-in for a race camera: the field of view narrows by 20 degrees per second of game
// time from `StartFielOfView` when enabled, and stops at 20 degrees.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Camera.h"

namespace vd {

class FieldOfViewWithTime : public Component {
public:
    static constexpr float kNarrowingRate = 20.0f; // degrees per second
    static constexpr float kFloor = 20.0f;         // degrees

    float StartFielOfView = 60.0f; // degrees
    ObjectRef<Camera> camera;
    float currentFieldOfView = 60.0f; // the value last applied

protected:
    void onEnable() override;
    void fixedUpdate() override;

private:
    void apply();
};

} // namespace vd
