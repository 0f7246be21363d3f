#pragma once
// The settings popup's two volume sliders, sound effects and music: each change is heard at
// once, and the settings file is written as the popup closes (or the game quits under it).
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Slider;

class SoundVolumes : public Component {
public:
    // Scene settings.
    ObjectRef<Slider> effectsSlider, musicSlider;

    void OnEffectsVolume(float value);
    void OnMusicVolume(float value);

protected:
    void onEnable() override;  // the sliders show the stored volumes
    void onDisable() override; // saves what changed

private:
    bool changed_ = false;
};

} // namespace vd
