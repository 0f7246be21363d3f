#include "ambience/ScaleSample.h"

#include "platform/core/GameObject.h"
#include "platform/services/ScaleTween.h"

namespace vd {

void ScaleSample::onEnable() {
    if (gameObject().getComponent<ScaleTween>()) return; // still growing from the last showing
    auto& tween = gameObject().addComponent<ScaleTween>();
    tween.from = {0.0f, 0.0f, 0.0f}; // parameters "x" 0, "y" 0
    tween.time = 1.0f;
    ScaleTween::easeNamed("easeInOutExpo", tween.ease);
}

} // namespace vd
