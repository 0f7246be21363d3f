#pragma once
// The settings popup: the control scheme (buttons, tilt, steering wheel), sound on or off, and
// high or low graphics quality. Each choice goes into the profile, is saved and applies at once;
// a quality switch first shows a notice for a tenth of a second of real time, so it is drawn
// before the switch stalls the frame.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Sprite.h"

#include <array>

namespace vd {

class GameObject;
class Image;
class Toggle;

class SettingMenuManger : public Component {
public:
    using Looks = std::array<SpritePtr, 2>; // 0 not chosen, 1 chosen

    // Scene settings.
    ObjectRef<Image> Tilt, Steering, buttons;
    Looks TiltSprite, SteeringSprite, buttonsSprite;
    ObjectRef<Toggle> toggleSound;
    ObjectRef<Toggle> toggleQuality;
    ObjectRef<GameObject> qualityDialog;

    static constexpr double kQualityNoticeSeconds = 0.1; // real time

    void ChangeController(int index);
    void ToggleSound();
    void ToggleQuality();
    void changeQuality();

protected:
    void onEnable() override;

private:
    Routine changeQualitySoon();
};

} // namespace vd
