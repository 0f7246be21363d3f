/*
 * Builds the settings card and connects its widgets to the components that act on them.
 * buildSettingsPopup works from the top down through control tiles, switches, volume sliders and
 * the sensitivity slider. Wiring runs both ways: a widget's event calls a component method, and
 * the component is given a pointer back to the widget. The switch and slider handlers hold an
 * ObjectRef and test it, so an event that comes after the component is gone does nothing. Places
 * are fixed offsets from an anchor on the card, so moving one row means checking its neighbours.
 */
#include "menu/MainMenuManager.h"
#include "menu/SenstivityController.h"
#include "menu/SettingMenuManger.h"
#include "menu/SoundVolumes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SignedDistance.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuPopupParts.h"
#include "scenes/menu/MenuStyle.h"

namespace vd {
namespace {

using namespace menustyle;

// A scheme tile's two looks: pale when not chosen, orange when chosen.
SettingMenuManger::Looks tileLooks() {
    // Both sprites are made once, on the first call, and later calls return a copy of the pair.
    // The order matters: schemeTile starts a tile with entry 0, the pale one.
    static const SettingMenuManger::Looks looks = {
        SpriteArt::fromDistance("tile", [](glm::vec2 p) { return sdf::box(p, {0.96f, 0.96f}, 0.3f); }, kTrack),
        SpriteArt::fromDistance("tile chosen", [](glm::vec2 p) { return sdf::box(p, {0.96f, 0.96f}, 0.3f); }, kOrange),
    };
    return looks;
}

// Starts the tile pale whichever scheme is in force and returns its image, so that the caller can
// hand it to settings, which also receives both looks.
Image& schemeTile(Transform& card, SettingMenuManger& settings, int index, const char* caption, SpritePtr icon, float x) {
    Image& tile = ui::image(card, caption, {{0.5f, 1}, {130, 110}, {x, -160}}, rgb(0xFFFFFF), tileLooks()[0]);
    // The index is captured by value because the click comes long after this function has
    // returned.
    onClick(tile.gameObject().addComponent<Button>(), "SettingMenuManger.ChangeController", settings,
            [index](SettingMenuManger& s) { s.ChangeController(index); }, std::to_string(index));
    // The icon lies over the tile, so it is left out of pointer hits and a click on it still
    // reaches the button.
    ui::image(tile.transform(), "Icon", {{0.5f, 0.5f}, {56, 56}, {0, 12}}, kInk, std::move(icon)).raycastTarget = false;
    label(tile.transform(), "Caption", {{0.5f, 0}, {130, 30}, {0, 20}}, caption, 18.0f, kInk);
    return tile;
}

// Lays out one switch around x: the icon 120 to the left, the toggle 40 to the right. With x =
// -170 they land at -290 and -130. The caller binds the event.
Toggle& switchRow(Transform& card, const std::string& name, const std::string& caption, SpritePtr icon, float x) {
    ui::image(card, name + "Icon", {{0.5f, 0.5f}, {40, 40}, {x - 120, 36}}, kBlue, std::move(icon));
    Toggle& toggle = ui::toggle(card, name, {{0.5f, 0.5f}, {230, 44}, {x + 40, 36}}, caption, false);
    // These lookups rely on ui::toggle naming its children Label and Background; a rename there
    // has to be followed here.
    Text& text = *toggle.transform().find("Label")->gameObject().getComponent<Text>();
    text.color = kInk;
    text.shadow = false;
    toggle.transform().find("Background")->gameObject().getComponent<Image>()->color = kTrack;
    return toggle;
}

// Sound effects and music, side by side under the switches.
void volumeSliders(Transform& card) {
    // One component on the card serves both sliders.
    auto& volumes = card.gameObject().addComponent<SoundVolumes>();
    // Puts a caption 34 units above its slider, which runs from 0 to 1 and is built at 1.
    const auto row = [&](const char* name, const char* caption, float x) -> Slider& {
        label(card, std::string(name) + "Caption", {{0.5f, 0.5f}, {300, 30}, {x, -22}}, caption, 20.0f, kMutedInk);
        Slider& slider = ui::slider(card, name, {{0.5f, 0.5f}, {280, 22}, {x, -56}}, 0.0f, 1.0f, 1.0f);
        slider.gameObject().getComponent<Image>()->color = kTrack;
        return slider;
    };
    Slider& effects = row("EffectsVolume", "SOUND VOLUME", -170);
    effects.onValueChanged.bind("SoundVolumes.OnEffectsVolume", [v = ObjectRef<SoundVolumes>(&volumes)](float value) {
        if (v) v->OnEffectsVolume(value);
    });
    Slider& music = row("MusicVolume", "MUSIC VOLUME", 170);
    music.onValueChanged.bind("SoundVolumes.OnMusicVolume", [v = ObjectRef<SoundVolumes>(&volumes)](float value) {
        if (v) v->OnMusicVolume(value);
    });
    // Gives the component its two sliders, completing the link in the other direction.
    volumes.effectsSlider = &effects;
    volumes.musicSlider = &music;
}

} // namespace

// Returns the parent of the card, not the card itself, so a caller that hides or shows the result
// acts on everything popup() placed under that parent.
GameObject& buildSettingsPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "Settings", {760, 620}, "SETTINGS");
    Transform& t = box.transform();
    auto& settings = box.gameObject().addComponent<SettingMenuManger>();

    label(t, "ControlsCaption", {{0.5f, 1}, {600, 30}, {0, -92}}, "CONTROLS", 20.0f, kMutedInk);
    // The numbers 0, 1 and 2 are what ChangeController receives, so they must stay matched to
    // these fields. Tiles 130 wide set 170 apart leave gaps of 40.
    settings.buttons = &schemeTile(t, settings, 0, "BUTTONS", MenuIcons::gamepad(), -170);
    settings.Tilt = &schemeTile(t, settings, 1, "TILT", MenuIcons::tilt(), 0);
    settings.Steering = &schemeTile(t, settings, 2, "WHEEL", SpriteArt::steeringWheel(), 170);
    // One call fills all three fields, so the schemes share the same pair of looks.
    settings.buttonsSprite = settings.TiltSprite = settings.SteeringSprite = tileLooks();

    Toggle& sound = switchRow(t, "Sound", "SOUND", MenuIcons::sound(), -170);
    // The toggle's new value is dropped here, since ToggleSound takes no argument; the quality
    // switch works the same way.
    sound.onValueChanged.bind("SettingMenuManger.ToggleSound", [s = ObjectRef<SettingMenuManger>(&settings)](bool) {
        if (s) s->ToggleSound();
    });
    settings.toggleSound = &sound;
    Toggle& quality = switchRow(t, "Quality", "HIGH QUALITY", MenuIcons::sparkle(), 170);
    quality.onValueChanged.bind("SettingMenuManger.ToggleQuality", [s = ObjectRef<SettingMenuManger>(&settings)](bool) {
        if (s) s->ToggleQuality();
    });
    settings.toggleQuality = &quality;
    volumeSliders(t);

    label(t, "SensitivityCaption", {{0.5f, 0}, {600, 30}, {0, 190}}, "CAMERA SENSITIVITY", 20.0f, kMutedInk);
    // The lower end comes from the controller's own constant, so the slider cannot be dragged
    // below the limit the controller names.
    Slider& slider = ui::slider(t, "Sensitivity", {{0.5f, 0}, {460, 22}, {0, 150}}, SenstivityController::kLowest, 2.0f, 1.0f);
    slider.gameObject().getComponent<Image>()->color = kTrack;
    auto& sensitivity = slider.gameObject().addComponent<SenstivityController>();
    sensitivity.slr = &slider;
    slider.onValueChanged.bind("SenstivityController.OnValueChanged", [s = ObjectRef<SenstivityController>(&sensitivity)](float v) {
        if (s) s->OnValueChanged(v);
    });
    closesOnClick(popupButton(box, "Done", "DONE", kGreen, 0), nav);
    closeButton(box, nav);

    // Shown while a quality switch is applied.
    Image& notice = ui::image(t, "QualityDialog", UiPlace::fill(), rgb(0xFFFFFF, 0.94f));
    notice.cornerRadius = 22.0f;
    label(notice.transform(), "Text", UiPlace::fill(), "Applying the quality...", 30.0f, kInk);
    notice.gameObject().setActive(false);
    // The notice starts hidden and settings keeps its object, so it can be shown later without
    // being built again.
    settings.qualityDialog = &notice.gameObject();
    return box.transform().parent()->gameObject();
}

} // namespace vd
