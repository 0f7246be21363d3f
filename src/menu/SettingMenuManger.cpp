/*
 * Keeps the popup's controls, the running game and the stored profile in step. Enabling the
 * component pushes the profile's values into the controls, and the handlers carry changes the
 * other way, ending in a profile save. Quality takes a detour: ToggleQuality only shows the notice
 * and starts a coroutine, which calls changeQuality after the wait.
 */
#include "menu/SettingMenuManger.h"

#include "ads/AnalyticsEvents.h"
#include "menu/MenuProfile.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace vd {
namespace {

constexpr const char* kSchemeNames[] = {"Buttons", "Tilt", "Steering"};

void showChosen(const ObjectRef<Image>& image, const SettingMenuManger::Looks& looks, bool chosen) {
    if (image) image->sprite = looks[chosen ? 1 : 0];
}

} // namespace

void SettingMenuManger::onEnable() {
    PlayerDataSerializeable* p = menu::profile();
    if (!p) return;
    // Goes through the same path as a choice by the player, so each enabling also reports the
    // scheme and saves the profile.
    ChangeController(p->SelectedControl);
    // Setting a toggle runs its bindings when the value changes, as a tap would.
    if (toggleSound) toggleSound->setIsOn(p->isSoundOn);
    if (toggleQuality) toggleQuality->setIsOn(p->isHighQuality);
    // Comes after the toggles, because a changed quality toggle bound to ToggleQuality shows the
    // notice.
    menu::setShown(qualityDialog, false);
}

void SettingMenuManger::ChangeController(int index) {
    PlayerDataSerializeable* p = menu::profile();
    if (index >= 0 && index <= 2) {
        CarKitSettings::get().applyControlScheme(index);
        if (p) p->SelectedControl = index;
        showChosen(buttons, buttonsSprite, index == 0);
        showChosen(Tilt, TiltSprite, index == 1);
        showChosen(Steering, SteeringSprite, index == 2);
        OrvoAnalyticsScript::report(AnalyticsEvents::ChangeController,
                                    {{AnalyticsEvents::kControllerType, kSchemeNames[index]}});
    }
    menu::saveProfile();
}

void SettingMenuManger::ToggleSound() {
    const bool on = toggleSound && toggleSound->isOn();
    AudioListener::setSoundOn(on);
    if (PlayerDataSerializeable* p = menu::profile()) p->isSoundOn = on;
    menu::saveProfile();
}

void SettingMenuManger::ToggleQuality() {
    menu::setShown(qualityDialog, true);
    startCoroutine(changeQualitySoon());
}

Routine SettingMenuManger::changeQualitySoon() {
    const double until = Time::realtimeSinceStartup() + kQualityNoticeSeconds;
    while (Time::realtimeSinceStartup() < until) co_await NextFrame{};
    changeQuality();
}

void SettingMenuManger::changeQuality() {
    // Read after the wait, not at the tap: with two flips within 0.1 s, both pending calls apply
    // the toggle's latest state.
    const bool high = toggleQuality && toggleQuality->isOn();
    QualitySettings::setQualityLevel(high ? 5 : 0, true);
    menu::setShown(qualityDialog, false);
    if (PlayerDataSerializeable* p = menu::profile()) p->isHighQuality = high;
    menu::saveProfile();
}

} // namespace vd
