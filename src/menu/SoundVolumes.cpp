/*
 * Slider changes go straight into the shared current settings and set a flag that decides whether
 * disabling saves them.
 */
#include "menu/SoundVolumes.h"

#include "platform/ui/Slider.h"
#include "profile/SoundSettings.h"

namespace vd {

void SoundVolumes::onEnable() {
    const SoundSettings& s = SoundSettings::current();
    // Without notifying, so showing the stored values does not run the change handlers and mark a
    // save.
    if (Slider* slider = effectsSlider.get()) slider->setValueWithoutNotify(s.effects);
    if (Slider* slider = musicSlider.get()) slider->setValueWithoutNotify(s.music);
}

void SoundVolumes::OnEffectsVolume(float value) {
    SoundSettings::current().effects = value;
    SoundSettings::current().apply();
    changed_ = true;
}

void SoundVolumes::OnMusicVolume(float value) {
    SoundSettings::current().music = value;
    SoundSettings::current().apply();
    changed_ = true;
}

void SoundVolumes::onDisable() {
    if (!changed_) return;
    SoundSettings::saveCurrent();
    changed_ = false;
}

} // namespace vd
