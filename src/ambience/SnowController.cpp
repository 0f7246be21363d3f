#include "ambience/SnowController.h"

namespace vd {

void SnowController::update() {
    if (!RainFallParticleSystem || !Camera) return;
    Transform& rain = RainFallParticleSystem->transform();
    const Transform& eye = Camera->transform();
    // Offsets along the box's own axes, which still carry last frame's heading.
    rain.setPosition(eye.position() + rain.rotation() * glm::vec3(0.0f, RainHeight, RainForwardOffset));
    rain.setRotation(quatFromEuler({0.0f, eye.eulerAngles().y, 0.0f}));
}

} // namespace vd
