#include "scenes/menu/PopupEntrance.h"

#include "platform/core/GameObject.h"
#include "platform/services/ScaleTween.h"

namespace vd {

void PopupEntrance::onEnable() {
    if (gameObject().getComponent<ScaleTween>()) return; // still growing from the last showing
    auto& tween = gameObject().addComponent<ScaleTween>();
    tween.from = {kFrom, kFrom, 1.0f};
    tween.time = kSeconds;
    tween.ease = Ease::Linear;
}

} // namespace vd
