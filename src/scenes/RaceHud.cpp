/*
 * Builds the race screen on one canvas: health, clock, buttons, countdown, mission, pause, revive
 * and results panels, loading screen and curtain. Builders create widgets, bind clicks to the
 * race's managers and store pointers to the widgets in those managers, which show, hide and fill
 * them later. Most panels therefore start hidden. The order in buildRaceHud matters: the touch
 * controls come before the corner buttons that register with them, and the mission and results
 * panels before the focus navigator that captures them.
 */
#include "scenes/RaceHud.h"

#include "ambience/Blinkers.h"
#include "ambience/CurtainFade.h"
#include "ambience/SelfDeavtivator.h"
#include "ambience/ScaleSample.h"
#include "bicycle/Velk_MobileButtons.h"
#include "bicycle/mobileControls.h"
#include "ambience/RaceCameraCycle.h"
#include "menu/FocusNavigator.h"
#include "menu/MenuKeys.h"
#include "menu/SenstivityController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/CentredButtonRow.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "profile/MConstants.h"
#include "race/GameOverMenuManager.h"
#include "race/HudMenuManager.h"
#include "race/ReadyToGO.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"
#include "scenes/CountdownHud.h"
#include "scenes/LevelFile.h"
#include "scenes/MissedGateHud.h"
#include "scenes/RaceStatusHud.h"
#include "scenes/RunSummaryPanel.h"
#include "scenes/RaceTouchControls.h"
#include "scenes/RatingPopup.h"
#include "scenes/menu/MenuIcons.h"

#include <vector>

namespace vd {
namespace {

const Color kHealthRed = rgb(0xE74C3C);
const Color kWinGreen = rgb(0x27AE60);

// The click handler keeps a reference to the target, not a bare pointer, and does nothing once
// that reference is empty. `operation` names the binding and `call` is the member function to run.
template <typename T> void bindTo(Button& button, const char* operation, T* target, void (T::*call)()) {
    button.onClick.bind(operation, [ref = ObjectRef<T>(target), call] {
        if (ref) (ref.get()->*call)();
    });
}

// The back key in a race opens the pause menu, and closes it again; a full-screen advertisement
// over the pause keeps it until it has gone.
class RaceBackKey : public Component {
public:
    // Both references are filled in by buildRaceHud right after the component is added; update
    // does nothing while either is empty.
    ObjectRef<Velk_Demo> spawner;
    ObjectRef<HudMenuManager> hud;

protected:
    void update() override {
        // Once the race is over the key is ignored, so the pause menu cannot open on top of the
        // results.
        if (!Input::getKeyDown("escape") || !spawner || !hud || MConstants::isGameOver || menu::advertisementCovers()) return;
        // Whether the race is paused is read from the panel itself, not from a flag kept here, so
        // the key stays right after the menu is closed with its RESUME button.
        if (spawner->PauseMenu && spawner->PauseMenu->activeSelf()) hud->Resume();
        else spawner->PauseGame();
    }
};

void healthBar(Transform& canvas, HudMenuManager& hud) {
    Image& back = ui::image(canvas, "HealthBar", {{0, 1}, {300, 34}, {180, -40}}, ui::kPanel);
    back.cornerRadius = 10.0f;
    // The red fill is 12 smaller than its back in both directions, which leaves a rim of 6 all
    // round.
    Image& fill = ui::image(back.transform(), "PlayerHealth", {{0.5f, 0.5f}, {288, 22}, {0, 0}}, kHealthRed);
    // A filled image can be cut short along its width, which lets one picture show any share of
    // health.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    ui::text(back.transform(), "Label", UiPlace::fill(), "HEALTH", 18.0f, ui::kText).shadow = true;
    hud.PlayerHealth = &fill;
    // The refresh comes after PlayerHealth is set, so that the manager already has the new bar to
    // work on.
    hud.refreshHealth();
}

// The orbit view's hint, under the clock while that view is on.
void cameraTutorial(Transform& canvas, const RaceHudParts& parts) {
    Image& hint = ui::image(canvas, "CameraTutorial", {{0, 1}, {500, 44}, {280, -162}}, ui::kPanel);
    hint.cornerRadius = 12.0f;
    hint.raycastTarget = false; // the drag behind it turns the camera
    ui::text(hint.transform(), "Text", UiPlace::fill(), "DRAG TO TURN THE CAMERA, SCROLL TO ZOOM", 19.0f, ui::kText);
    // The camera icon at its end blinks while the hint shows.
    Image& icon = ui::image(hint.transform(), "Icon", {{1, 0.5f}, {34, 34}, {-26, 0}}, ui::kAccent, SpriteArt::camera());
    icon.raycastTarget = false;
    hint.gameObject().addComponent<BlinkImage>().flashingText = &icon;
    hint.gameObject().setActive(false);
    // The HUD manager and the camera cycle hold the same hint object, so hiding or showing it
    // through one is seen by the other.
    parts.hud.CameraTutorial = &hint.gameObject();
    parts.cameras.tutorial = &hint.gameObject();
}

// Under the clock in a sprint against the AI riders: the player's position as the last gate
// told it (the gates' position texts write it).
void positionLabel(Transform& canvas) {
    // Starts empty, so nothing is seen before a position is written. Its centre lies 52 below the
    // clock's, half of 64 plus half of 40, so the label begins where the clock panel ends.
    ui::text(canvas, "Position", {{0, 1}, {220, 40}, {140, -152}}, "", 26.0f, ui::kText).shadow = true;
}

void clock(Transform& canvas, Timer& timer) {
    // Under the health bar: the middle of the top belongs to the banner strip and, in the chase
    // view, to the guide arrow over the rider's head.
    Image& panel = ui::image(canvas, "Clock", {{0, 1}, {220, 64}, {140, -100}}, ui::kPanel);
    panel.cornerRadius = 14.0f;
    Text& label = ui::text(panel.transform(), "TimerLabel", UiPlace::fill(), "00 : 00", 36.0f, ui::kText);
    label.shadow = true;
    // The timer writes its time through this pointer; the text given above is just what stands
    // there until then.
    timer.timerLabel = &label;
}

// The pause and camera buttons are 84 wide with centres 98 apart, which leaves a gap of 14 between
// them.
void cornerButtons(Transform& canvas, const RaceHudParts& parts) {
    Button& pause = ui::button(canvas, "PauseButton", {{1, 1}, {84, 84}, {-62, -62}}, "II", ui::kPanel);
    bindTo(pause, "Velk_Demo.PauseGame", &parts.spawner, &Velk_Demo::PauseGame);
    Button& camera = ui::button(canvas, "CameraButton", {{1, 1}, {84, 84}, {-160, -62}}, "", ui::kPanel);
    ui::image(camera.transform(), "Icon", {{0.5f, 0.5f}, {54, 54}, {}}, ui::kText, SpriteArt::camera()).raycastTarget = false;
    bindTo(camera, "RaceCameraCycle.NextView", &parts.cameras, &RaceCameraCycle::NextView);
    camera.gameObject().setActive(false); // the start of the race shows it
    // Needs rcMobileButton, which buildRaceHud sets from the touch controls before this call.
    // Without it the camera button is registered nowhere here and stays hidden.
    if (parts.start.rcMobileButton) parts.start.rcMobileButton->CameraSwitcher = &camera.gameObject();

    Button& reset = ui::button(canvas, "ResetButton", {{0.5f, 0}, {320, 70}, {0, 140}}, "", kHealthRed);
    // Relies on ui::button giving its button a child named "Text" that carries the caption, even
    // when the caption is empty. The result is used unchecked, so renaming that child would break
    // this line.
    Text& caption = *reset.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
    bindTo(reset, "Velk_Demo.ResetCar", &parts.spawner, &Velk_Demo::ResetCar);
    reset.gameObject().setActive(false); // shown by the first fall
    reset.gameObject().addComponent<BlinkText>().flashingText = &caption;
    // The spawner gets the button and its caption separately, so it can show the one and write the
    // other.
    parts.spawner.resetBtn = &reset.gameObject();
    parts.spawner.reviveText = &caption;
}

// A centred panel that is returned visible; callers that want it hidden at first must switch it
// off themselves.
Image& panel(Transform& canvas, const std::string& name, glm::vec2 size) {
    Image& p = ui::image(canvas, name, {{0.5f, 0.5f}, size, {0, 0}}, ui::kPanel);
    p.cornerRadius = 22.0f;
    return p;
}

// `played` may be null, in which case the title and the text are left empty and the START button
// still works.
void missionPanel(Transform& canvas, const RaceHudParts& parts, const LevelData* played) {
    Image& info = panel(canvas, "MissionInfo", {640, 360});
    ui::text(info.transform(), "Title", {{0.5f, 1}, {600, 60}, {0, -50}}, played ? played->name : "", 40.0f, ui::kAccent);
    Text& text = ui::text(info.transform(), "Mission", {{0.5f, 0.5f}, {560, 160}, {0, 10}}, played ? played->missionText : "", 26.0f, ui::kText);
    text.alignment = TextAnchor::MiddleCenter;
    Button& go = ui::button(info.transform(), "StartButton", {{0.5f, 0}, {240, 70}, {0, 60}}, "START");
    bindTo(go, "ReadyToGO.StartGame", &parts.start, &ReadyToGO::StartGame);
    info.gameObject().setActive(false);
    // buildRaceHud reads this pointer again for the focus navigator, so the panel must exist
    // before that step.
    parts.start.MissionInfo = &info.gameObject();
}

void pauseMenu(Transform& canvas, const RaceHudParts& parts) {
    Image& menu = panel(canvas, "PauseMenu", {520, 470});
    menu.gameObject().setActive(false); // before its component, so that only PauseGame holds the race
    menu.gameObject().addComponent<PauseMenuManager>();
    ui::text(menu.transform(), "Title", {{0.5f, 1}, {480, 70}, {0, -55}}, "PAUSED", 44.0f, ui::kAccent);
    Button& resume = ui::button(menu.transform(), "Resume", {{0.5f, 0.5f}, {300, 64}, {0, 80}}, "RESUME");
    bindTo(resume, "HudMenuManager.Resume", &parts.hud, &HudMenuManager::Resume);
    Button& retry = ui::button(menu.transform(), "Retry", {{0.5f, 0.5f}, {300, 64}, {0, 0}}, "RETRY");
    bindTo(retry, "HudMenuManager.Retry", &parts.hud, &HudMenuManager::Retry);
    Button& leave = ui::button(menu.transform(), "Continue", {{0.5f, 0.5f}, {300, 64}, {0, -80}}, "MENU", ui::kPanel);
    bindTo(leave, "HudMenuManager.Continue", &parts.hud, &HudMenuManager::Continue);
    // The sensitivity panel: the orbit camera's drag speed, kept in the profile.
    ui::text(menu.transform(), "SensitivityCaption", {{0.5f, 0}, {440, 30}, {0, 78}}, "CAMERA SENSITIVITY", 20.0f, ui::kText);
    // The slider runs from the controller's lowest allowed value to 2 and is created at 1.
    Slider& slider = ui::slider(menu.transform(), "Sensitivity", {{0.5f, 0}, {400, 22}, {0, 45}}, SenstivityController::kLowest, 2.0f, 1.0f);
    auto& sensitivity = slider.gameObject().addComponent<SenstivityController>();
    sensitivity.slr = &slider;
    // The handler is tied to the controller by reference, so a late change of the slider after the
    // controller has gone is ignored.
    slider.onValueChanged.bind("SenstivityController.OnValueChanged", [s = ObjectRef<SenstivityController>(&sensitivity)](float v) {
        if (s) s->OnValueChanged(v);
    });
    // RaceBackKey looks at this same object to decide between pausing and resuming.
    parts.spawner.PauseMenu = &menu.gameObject();
}

// A small popup over the results: a question and two answers.
GameObject& choicePopup(Transform& parent, const std::string& name, const std::string& question, Button*& yes, Button*& no,
                        const char* yesLabel, const char* noLabel) {
    // `yes` and `no` are outputs: they are set to the new buttons so that the caller can bind its
    // own actions. The buttons belong to the popup and are not the caller's to delete.
    Image& popup = panel(parent, name, {520, 260});
    // Nearly opaque, so the results behind it do not show through the question.
    popup.color = rgb(0x0F1620, 0.97f);
    ui::text(popup.transform(), "Question", {{0.5f, 1}, {480, 120}, {0, -75}}, question, 28.0f, ui::kText);
    yes = &ui::button(popup.transform(), "Yes", {{0.5f, 0}, {200, 60}, {-110, 55}}, yesLabel);
    no = &ui::button(popup.transform(), "No", {{0.5f, 0}, {200, 60}, {110, 55}}, noLabel, ui::kPanel);
    popup.gameObject().setActive(false);
    return popup.gameObject();
}

void reviveMenu(Transform& canvas, const RaceHudParts& parts) {
    Image& menu = panel(canvas, "ReviveMenu", {560, 340});
    menu.gameObject().setActive(false); // before its component, so that only a loss holds the race
    menu.gameObject().addComponent<ReviveMenuManager>();
    ui::text(menu.transform(), "Title", {{0.5f, 1}, {520, 70}, {0, -55}}, "REVIVE?", 44.0f, ui::kAccent);
    ui::text(menu.transform(), "Offer", {{0.5f, 0.5f}, {520, 80}, {0, 20}}, "Watch a video to ride on with full health.", 24.0f, ui::kText);
    Button& yes = ui::button(menu.transform(), "YesRevive", {{0.5f, 0}, {220, 64}, {-120, 50}}, "WATCH", kWinGreen);
    bindTo(yes, "HudMenuManager.YesRevive", &parts.hud, &HudMenuManager::YesRevive);
    Button& no = ui::button(menu.transform(), "NoRevive", {{0.5f, 0}, {220, 64}, {120, 50}}, "NO THANKS", ui::kPanel);
    bindTo(no, "HudMenuManager.NoRevive", &parts.hud, &HudMenuManager::NoRevive);
    // The manager shows the menu through this pointer. The two answers are 220 wide and 240 apart,
    // which leaves 20 between them.
    parts.hud.reviveMenu = &menu.gameObject();
}

void resultsScreen(Transform& canvas, const RaceHudParts& parts) {
    GameObject& screen = ui::group(canvas, "GameOverMenu");
    screen.setActive(false); // the results settle each time they are shown
    auto& results = screen.addComponent<GameOverMenuManager>();
    ui::image(screen.transform(), "Shade", UiPlace::fill(), rgb(0x000000, 0.45f));
    Image& box = panel(screen.transform(), "Panel", {700, 540});
    box.gameObject().addComponent<ScaleSample>(); // not on the pause or revive popups: their time nearly stands still
    Transform& t = box.transform();
    // This is the inner box with the results, whereas the HUD manager's gameOverMenu, set at the
    // end, is the whole screen with its shade. The two names are alike but must not be swapped.
    results.GameOverMenu = &box.gameObject();

    // What belongs to a win or to a loss sits in its own group, so title and button switch
    // together. NEXT and SKIP can share one place because they are in different groups.
    GameObject& win = ui::group(t, "WinUI");
    ui::text(win.transform(), "Title", {{0.5f, 1}, {620, 80}, {0, -60}}, "LEVEL COMPLETE", 50.0f, kWinGreen).shadow = true;
    Button& next = ui::button(win.transform(), "NextLevel", {{0.5f, 0}, {200, 64}, {220, 55}}, "NEXT", kWinGreen);
    bindTo(next, "GameOverMenuManager.NextLevel", &results, &GameOverMenuManager::NextLevel);
    next.gameObject().addComponent<FocusPreferred>(); // after a win the keys start on the next level
    GameObject& fail = ui::group(t, "FailUI");
    ui::text(fail.transform(), "Title", {{0.5f, 1}, {620, 80}, {0, -60}}, "LEVEL FAILED", 50.0f, kHealthRed).shadow = true;
    Button& skip = ui::button(fail.transform(), "SkipButton", {{0.5f, 0}, {200, 64}, {220, 55}}, "SKIP 4000", ui::kAccent);
    bindTo(skip, "GameOverMenuManager.skipButtonClick", &results, &GameOverMenuManager::skipButtonClick);
    results.WinUI = &win;
    results.FailUI = &fail;
    results.skipButton = &skip.gameObject();

    for (int i = 0; i < 3; ++i) {
        // The middle star is the zero point: i = 0, 1, 2 gives x = -110, 0, 110, and stars 96 wide
        // leave gaps of 14. All begin as outlines.
        Image& star = ui::image(t, "Star" + std::to_string(i + 1), {{0.5f, 0.5f}, {96, 96}, {(i - 1) * 110.0f, 115.0f}}, ui::kAccent,
                                MenuIcons::starOutline());
        results.starsList.push_back(&star);
    }
    // The order counts for code that picks a sprite by index: the full star is 0 and the outline
    // is 1.
    results.starsSpriteList = {MenuIcons::star(), MenuIcons::starOutline()};
    results.goldReward = &ui::text(t, "GoldReward", {{0.5f, 0.5f}, {620, 50}, {0, 30}}, "", 30.0f, ui::kText);
    buildRunSummary(t, screen);

    Button& retry = ui::button(t, "Retry", {{0.5f, 0}, {200, 64}, {0, 55}}, "RETRY");
    bindTo(retry, "GameOverMenuManager.Retry", &results, &GameOverMenuManager::Retry);
    Button& leave = ui::button(t, "Continue", {{0.5f, 0}, {200, 64}, {-220, 55}}, "MENU", ui::kPanel);
    bindTo(leave, "GameOverMenuManager.Continue", &results, &GameOverMenuManager::Continue);
    // One row centred on what is shown: the next-level button only after a win, the skip only
    // when it is offered.
    auto& row = box.gameObject().addComponent<CentredButtonRow>();
    // Listed from left to right. The buttons have different parents (the box, the win group and
    // the fail group), so the row is given them by name and cannot gather them from one parent.
    for (Button* b : {&leave, &retry, &next, &skip}) row.buttons.emplace_back(b->gameObject().getComponent<RectTransform>());

    // Null only until choicePopup fills them in, so the bindings have to follow that call.
    Button *yes = nullptr, *no = nullptr;
    // The 4000 is plain text here and again in the SKIP button's caption, so a new price must be
    // changed in both.
    results.SkipUI = &choicePopup(t, "SkipUI", "Skip this level for 4000 coins?", yes, no, "SKIP", "NO");
    bindTo(*yes, "GameOverMenuManager.skipLevelYesClick", &results, &GameOverMenuManager::skipLevelYesClick);
    bindTo(*no, "GameOverMenuManager.skipLevelNoClick", &results, &GameOverMenuManager::skipLevelNoClick);
    results.RateUsUI = &buildRatingPopup(t);

    // Hangs on the screen beside the box, not inside it, so it can still be shown when the box is
    // hidden, and the box's ScaleSample is not on it.
    Image& notice = panel(screen.transform(), "ViewAdvertisment", {520, 160});
    ui::text(notice.transform(), "Text", UiPlace::fill(), "An advertisement follows...", 30.0f, ui::kText);
    notice.gameObject().setActive(false);
    results.ViewAdvertisment = &notice.gameObject();
    parts.hud.gameOverMenu = &screen;
}

} // namespace

// `played` may be null when no level data is at hand; the parts are references to managers that
// must already exist, and they are filled in as the widgets are made.
void buildRaceHud(const RaceHudParts& parts, const LevelData* played) {
    Transform& canvas = ui::canvas("RaceCanvas").transform();
    healthBar(canvas, parts.hud);
    clock(canvas, parts.timer);
    buildRaceStatus(canvas, played);
    cameraTutorial(canvas, parts);
    Velk_MobileButtons& touch = buildTouchControls(canvas, parts.controls);
    parts.start.rcMobileButton = &touch;
    // The touch controls may hold no mobileControls, hence the test; when they do, these are
    // handed over to be held until the race starts.
    if (auto* sticks = touch.gameObject().getComponentInChildren<mobileControls>()) parts.start.holdUntilStart(*sticks);
    cornerButtons(canvas, parts);
    buildCountdown(canvas, parts.start);
    buildMissedGateMessage(canvas);
    missionPanel(canvas, parts, played);
    pauseMenu(canvas, parts);
    reviveMenu(canvas, parts);
    resultsScreen(canvas, parts);
    Image& loading = ui::image(canvas, "Loading", UiPlace::fill(), rgb(0x0B1018));
    ui::text(loading.transform(), "Text", UiPlace::fill(), "LOADING...", 40.0f, ui::kText);
    loading.gameObject().setActive(false);
    // An opaque cover for the whole view, kept hidden until the HUD manager needs it.
    parts.hud.loading = &loading.gameObject();
    // Shown again by a level's curtain: it fades from black, then hides itself.
    Image& curtain = ui::image(canvas, "BlackCurtain", UiPlace::fill(), rgb(0x000000, 0.0f));
    // It covers the whole view, so taking pointer hits would block each button beneath it while it
    // fades.
    curtain.raycastTarget = false;
    auto& fade = curtain.gameObject().addComponent<CurtainFade>();
    fade.curtain = &curtain;
    // Uses the fade's own length, so the object switches off when the fade is due to end. The
    // value is copied here: changing fade.seconds later would not move the switch-off.
    curtain.gameObject().addComponent<SelfDeavtivator>().deactiveTime = fade.seconds;
    curtain.gameObject().setActive(false);
    parts.hud.BlackCurtain = &curtain.gameObject();
    // Needs all four: this game mode, a loaded level, exactly two AI riders and no laps. A level
    // with two riders and laps gets no label. `played` is tested before it is read, as it may be
    // null.
    if (MConstants::CurrentGameMode == GAME_MODES::CARTOON && played && played->aiRiders.size() == 2 && !played->laps) positionLabel(canvas);
    // Sits on the canvas and not on the pause menu, because a component on a hidden menu would not
    // be updated and could never open it.
    auto& back = canvas.gameObject().addComponent<RaceBackKey>();
    back.spawner = &parts.spawner;
    back.hud = &parts.hud;
    // The keyboard and the pad reach the mission, pause, revive and results panels' buttons; while
    // the ride runs or counts down to GO (and in the seconds between the finish and the results)
    // the arrows only steer.
    FocusNavigator::create().activeWhile = [results = parts.hud.gameOverMenu, mission = parts.start.MissionInfo] {
        // The middle test stands for the pause and revive menus, which slow time almost to a stop:
        // at the normal scale of 1 it is false, near 0 it is true. The mission and results panels
        // are asked for directly, so they count whatever the time scale is.
        return (mission && mission->activeInHierarchy()) || Time::timeScale() < 0.5f || (results && results->activeInHierarchy());
    };
}

} // namespace vd
