#pragma once
// Drops fading mark objects behind a skidding wheel of its bicycle: the rear wheel once the skid
// brake has worn its side grip down, the front wheel while it is braked at full strength. Each
// mark faces back toward the one before it.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"
#include "platform/physics/WheelCollider.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace vd {

class bicycle_code;

class skidMarks : public Component {
public:
    ObjectRef<bicycle_code> linkToBike;              // on the same object
    std::shared_ptr<const Template> skidMarkDecal;   // carries skidMarksDestroy
    WheelHit hit;
    glm::vec3 skidMarkPos{0.0f};
    glm::vec3 lastSkidMarkPos{0.0f};                 // (0, 0, 0): no mark yet
    glm::vec3 relativePos{0.0f};
    glm::quat rotationToLastSkidmark{1.0f, 0.0f, 0.0f, 0.0f};

    static constexpr float kSkiddingSideStiffness = 0.5f; // rear side grip below this leaves marks
    static constexpr float kMinimumSpeed = 1.0f;          // km/h
    static constexpr float kRearMarkScale = 1.0f, kFrontMarkScale = 0.6f;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void mark(const WheelCollider& wheel, float scale);
};

} // namespace vd
