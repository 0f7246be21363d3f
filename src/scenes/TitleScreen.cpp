/*
 * Lays out the title screen and starts the free ride from it. buildTitleScreen makes the backdrop
 * first, then a canvas carrying the TitleScreen component, and hands that component the button,
 * panel and bar it has to change later. A click and the keys both end in Ride(), which keeps the
 * load handle in load_. From then on the handle is both the mark that a ride was started and the
 * source of the progress that update() shows.
 */
#include "scenes/TitleScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/os/Application.h"
#include "platform/ui/UiFactory.h"
#include "profile/MConstants.h"
#include "scenes/FreeRide.h"
#include "scenes/GameScenes.h"
#include "scenes/TitleBackdrop.h"

#include <iterator>
#include <utility>

namespace vd {

void TitleScreen::Ride() {
    if (load_) return; // already on its way
    // Set before the load begins, so that code run by the loading scene already finds the free
    // mode.
    MConstants::CurrentGameMode = GAME_MODES::FREE;
    if (rideButton) rideButton->interactable = false;
    if (loadingPanel) loadingPanel->setActive(true);
    // Nothing here clears load_ again, so one screen starts one load at most, however often the
    // key or button is pressed.
    load_ = SceneManager::get().loadSceneAsync(kGameplaySceneName);
}

void TitleScreen::Quit() { Application::quit(); }

void TitleScreen::update() {
    // Checked before the bar is set, so a load started by a key in this frame shows its progress
    // in the same frame.
    if (!load_ && (Input::getKeyDown("return") || Input::getKeyDown("space"))) Ride();
    if (load_ && loadingBar) loadingBar->setFillAmount(load_->progress);
}

namespace {

const Color kInk = rgb(0x0E1622, 0.82f);
const Color kMuted = rgb(0xB8C4D4);

// The keys a rider needs first; F1 shows the full table.
constexpr std::pair<const char*, const char*> kMainControls[] = {
    {"W / Up", "pedal"},
    {"S / Down", "brake; reverse at a stop"},
    {"A D / Left Right", "steer"},
    {"X", "rear skid brake"},
    {"Space", "bunny hop"},
    {"N  M  B", "flip, turn 180, side hop"},
    {"Q E  F V", "lean sideways, fore, aft"},
    {"R", "back on the wheels"},
    {"Esc", "back to this screen"},
    {"F1", "every control, live plots"},
    {"Gamepad", "stick steers, triggers pedal"},
};

void titleBlock(Transform& panel) {
    Text& name = ui::text(panel, "Title", {{0.5f, 1}, {420, 110}, {0, -130}}, "VARDUNE", 86.0f, ui::kAccent);
    name.shadow = true;
    ui::text(panel, "Tagline", {{0.5f, 1}, {420, 40}, {0, -200}}, "BMX stunts and races", 26.0f, ui::kText).shadow = true;
    ui::image(panel, "Rule", {{0.5f, 1}, {120, 4}, {0, -236}}, ui::kAccent).cornerRadius = 2.0f;
}

void controlsCard(Transform& canvas) {
    constexpr float kRow = 34.0f;
    // The heading takes 84, each row 34 and the bottom margin 16: eleven rows give 84 + 374 + 16 =
    // 474. A new entry in the table makes the card taller by itself.
    const float height = 84.0f + kRow * static_cast<float>(std::size(kMainControls)) + 16.0f;
    Image& card = ui::image(canvas, "Controls", {{1, 0.5f}, {430, height}, {-245, 0}}, kInk);
    card.cornerRadius = 20.0f;
    ui::text(card.transform(), "Heading", {{0.5f, 1}, {390, 44}, {0, -40}}, "CONTROLS", 26.0f, ui::kAccent);
    // y is a row's centre, hence the half row: the first sits at -101 and the eleventh at -441,
    // whose lower edge at -458 leaves the 16 margin.
    float y = -84.0f - 0.5f * kRow;
    for (const auto& [keys, action] : kMainControls) {
        // Keys are right-aligned and actions left-aligned, so the two columns meet at a narrow gap
        // whatever the length of the words.
        ui::text(card.transform(), keys, {{0, 1}, {170, kRow}, {105, y}}, keys, 18.0f, ui::kText, TextAnchor::MiddleRight);
        // The suffix keeps this object's name different from the key text's, which is named by the
        // keys alone.
        Text& what = ui::text(card.transform(), std::string(keys) + " action", {{0, 1}, {215, kRow}, {312, y}}, action, 17.0f,
                              kMuted, TextAnchor::MiddleLeft);
        what.font = FontStyle::Regular;
        y -= kRow;
    }
}

void loadingPanel(Transform& canvas, TitleScreen& screen) {
    Image& shade = ui::image(canvas, "Loading", UiPlace::fill(), rgb(0x05090F, 0.72f));
    Image& box = ui::image(shade.transform(), "Box", {{0.5f, 0.5f}, {420, 150}, {}}, kInk);
    box.cornerRadius = 20.0f;
    ui::text(box.transform(), "Caption", {{0.5f, 0.5f}, {380, 50}, {0, 28}}, "Loading the free ride...", 28.0f);
    Image& track = ui::image(box.transform(), "Track", {{0.5f, 0.5f}, {340, 16}, {0, -30}}, rgb(0x2A3646));
    track.cornerRadius = 8.0f;
    Image& bar = ui::image(track.transform(), "Bar", UiPlace::fill(), ui::kAccent);
    bar.cornerRadius = 8.0f;
    // The fill amount counts only for the Filled type; the start at 0 keeps the bar from showing
    // full before any progress arrives.
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.0f);
    screen.loadingPanel = &shade.gameObject();
    screen.loadingBar = &bar;
    // Hidden until Ride() switches it on. The references are handed over first, as the component
    // reaches the panel through them and not by name.
    shade.gameObject().setActive(false);
}

} // namespace

void buildTitleScreen() {
    buildTitleBackdrop(selectedBicycle());
    GameObject& canvas = ui::canvas("Canvas");
    auto& screen = canvas.addComponent<TitleScreen>();
    // The click handlers hold this reference and test it, so a click that arrives after the
    // component is gone does nothing.
    const ObjectRef<TitleScreen> self(&screen);

    Image& panel = ui::image(canvas.transform(), "Menu", {{0, 0.5f}, {440, 760}, {220, 0}}, kInk);
    titleBlock(panel.transform());
    Button& ride = ui::button(panel.transform(), "Ride", {{0.5f, 0.5f}, {320, 84}, {0, -10}}, "RIDE", ui::kAccent);
    ride.onClick.bind("TitleScreen.Ride", [self] {
        if (self) self->Ride();
    });
    // Ride() greys this button out as soon as the load begins.
    screen.rideButton = &ride;
    Button& quit = ui::button(panel.transform(), "Quit", {{0.5f, 0.5f}, {320, 64}, {0, -110}}, "QUIT", rgb(0x3A4656));
    quit.onClick.bind("TitleScreen.Quit", [self] {
        if (self) self->Quit();
    });
    Text& note = ui::text(panel.transform(), "Note", {{0.5f, 0}, {380, 70}, {0, 90}},
                          "Free ride on the test ground.\nGarage, levels and races are on their way.", 18.0f, kMuted);
    note.font = FontStyle::Regular;
    ui::text(panel.transform(), "Keys", {{0.5f, 0.5f}, {380, 30}, {0, -180}}, "Enter or Space rides", 18.0f, kMuted).font =
        FontStyle::Regular;

    controlsCard(canvas.transform());
    loadingPanel(canvas.transform(), screen);
}

} // namespace vd
