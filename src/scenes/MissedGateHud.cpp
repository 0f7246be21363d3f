#include "scenes/MissedGateHud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "profile/MConstants.h"
#include "race/MissedGate.h"

namespace vd {
namespace {

// Shows its message while the race's missed-gate watch says so, until the race is over: the
// results panel stands where the message would peek out over it.
class MissedGateMessage : public Component {
public:
    ObjectRef<GameObject> message;

protected:
    void update() override {
        const bool show = !MConstants::isGameOver && MissedGate::instance && MissedGate::instance->missed();
        if (message && message->activeSelf() != show) message->setActive(show);
    }
};

} // namespace

void buildMissedGateMessage(Transform& canvas) {
    GameObject& holder = ui::group(canvas, "MissedGateWatch");
    // Just under the banner strip, over the guide arrow above the rider's head: neither hidden.
    Image& panel = ui::image(holder.transform(), "MissedGate", {{0.5f, 0.5f}, {520, 48}, {0, 282}}, rgb(0xC0392B, 0.92f));
    panel.cornerRadius = 14.0f;
    panel.raycastTarget = false;
    Text& text = ui::text(panel.transform(), "Text", UiPlace::fill(), "MISSED GATE \u2014 go back", 30.0f, ui::kText);
    text.shadow = true;
    panel.gameObject().setActive(false);
    holder.addComponent<MissedGateMessage>().message = &panel.gameObject();
}

} // namespace vd
