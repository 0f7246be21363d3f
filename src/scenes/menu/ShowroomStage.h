#pragma once
// Outside the garage the stage keeps the selected bicycle on show.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <glm/vec3.hpp>
#include <vector>

namespace vd {

// Outside the garage the stage shows the profile's selected bicycle, parked; in the garage the
// garage itself decides what is shown.
class ShowroomDisplay : public Component {
public:
    std::vector<ObjectRef<GameObject>> bicycles; // vehicle n is entry n - 1
    ObjectRef<GameObject> garageScreen;
    glm::vec3 parkedAt{0.0f};

protected:
    void lateUpdate() override;
};

} // namespace vd
