#include "scenes/RaceHud.h"

#include "bicycle/camSwitcher.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "profile/MConstants.h"
#include "race/HudMenuManager.h"
#include "race/ReadyToGO.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"
#include "scenes/LevelFile.h"

namespace vd {
namespace {

const Color kHealthRed = rgb(0xE74C3C);
const Color kWinGreen = rgb(0x27AE60);

template <typename T> void bindTo(Button& button, const char* operation, T* target, void (T::*call)()) {
    button.onClick.bind(operation, [ref = ObjectRef<T>(target), call] {
        if (ref) (ref.get()->*call)();
    });
}

// The back key in a race opens the pause menu, and closes it again.
class RaceBackKey : public Component {
public:
    ObjectRef<Velk_Demo> spawner;
    ObjectRef<HudMenuManager> hud;

protected:
    void update() override {
        if (!Input::getKeyDown("escape") || !spawner || !hud || MConstants::isGameOver) return;
        if (spawner->PauseMenu && spawner->PauseMenu->activeSelf()) hud->Resume();
        else spawner->PauseGame();
    }
};

void healthBar(Transform& canvas, HudMenuManager& hud) {
    Image& back = ui::image(canvas, "HealthBar", {{0, 1}, {300, 34}, {180, -40}}, ui::kPanel);
    back.cornerRadius = 10.0f;
    Image& fill = ui::image(back.transform(), "PlayerHealth", {{0.5f, 0.5f}, {288, 22}, {0, 0}}, kHealthRed);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    ui::text(back.transform(), "Label", UiPlace::fill(), "HEALTH", 18.0f, ui::kText).shadow = true;
    hud.PlayerHealth = &fill;
    hud.refreshHealth();
}

void clock(Transform& canvas, Timer& timer) {
    Image& panel = ui::image(canvas, "Clock", {{0.5f, 1}, {220, 64}, {0, -44}}, ui::kPanel);
    panel.cornerRadius = 14.0f;
    Text& label = ui::text(panel.transform(), "TimerLabel", UiPlace::fill(), "00 : 00", 36.0f, ui::kText);
    label.shadow = true;
    timer.timerLabel = &label;
}

void cornerButtons(Transform& canvas, const RaceHudParts& parts) {
    Button& pause = ui::button(canvas, "PauseButton", {{1, 1}, {84, 84}, {-62, -62}}, "II", ui::kPanel);
    bindTo(pause, "Velk_Demo.PauseGame", &parts.spawner, &Velk_Demo::PauseGame);
    Button& camera = ui::button(canvas, "CameraButton", {{1, 1}, {84, 84}, {-160, -62}}, "", ui::kPanel);
    ui::image(camera.transform(), "Icon", {{0.5f, 0.5f}, {54, 54}, {}}, ui::kText, SpriteArt::camera()).raycastTarget = false;
    bindTo(camera, "camSwitcher.SwitchCamera", &parts.chase, &camSwitcher::SwitchCamera);

    Button& reset = ui::button(canvas, "ResetButton", {{0.5f, 0}, {320, 70}, {0, 140}}, "", kHealthRed);
    Text& caption = *reset.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
    bindTo(reset, "Velk_Demo.ResetCar", &parts.spawner, &Velk_Demo::ResetCar);
    reset.gameObject().setActive(false); // shown by the first fall
    parts.spawner.resetBtn = &reset.gameObject();
    parts.spawner.reviveText = &caption;
}

Image& panel(Transform& canvas, const std::string& name, glm::vec2 size) {
    Image& p = ui::image(canvas, name, {{0.5f, 0.5f}, size, {0, 0}}, ui::kPanel);
    p.cornerRadius = 22.0f;
    return p;
}

void missionPanel(Transform& canvas, const RaceHudParts& parts, const LevelData* played) {
    Image& info = panel(canvas, "MissionInfo", {640, 360});
    ui::text(info.transform(), "Title", {{0.5f, 1}, {600, 60}, {0, -50}}, played ? played->name : "", 40.0f, ui::kAccent);
    Text& text = ui::text(info.transform(), "Mission", {{0.5f, 0.5f}, {560, 160}, {0, 10}}, played ? played->missionText : "", 26.0f, ui::kText);
    text.alignment = TextAnchor::MiddleCenter;
    Button& go = ui::button(info.transform(), "StartButton", {{0.5f, 0}, {240, 70}, {0, 60}}, "START");
    bindTo(go, "ReadyToGO.StartGame", &parts.start, &ReadyToGO::StartGame);
    info.gameObject().setActive(false);
    parts.start.MissionInfo = &info.gameObject();
}

void pauseMenu(Transform& canvas, const RaceHudParts& parts) {
    Image& menu = panel(canvas, "PauseMenu", {520, 420});
    menu.gameObject().setActive(false); // before its component, so that only PauseGame holds the race
    menu.gameObject().addComponent<PauseMenuManager>();
    ui::text(menu.transform(), "Title", {{0.5f, 1}, {480, 70}, {0, -55}}, "PAUSED", 44.0f, ui::kAccent);
    Button& resume = ui::button(menu.transform(), "Resume", {{0.5f, 0.5f}, {300, 64}, {0, 40}}, "RESUME");
    bindTo(resume, "HudMenuManager.Resume", &parts.hud, &HudMenuManager::Resume);
    Button& retry = ui::button(menu.transform(), "Retry", {{0.5f, 0.5f}, {300, 64}, {0, -40}}, "RETRY");
    bindTo(retry, "HudMenuManager.Retry", &parts.hud, &HudMenuManager::Retry);
    Button& leave = ui::button(menu.transform(), "Continue", {{0.5f, 0.5f}, {300, 64}, {0, -120}}, "MENU", ui::kPanel);
    bindTo(leave, "HudMenuManager.Continue", &parts.hud, &HudMenuManager::Continue);
    parts.spawner.PauseMenu = &menu.gameObject();
}

void resultsScreen(Transform& canvas, const RaceHudParts& parts) {
    Image& results = panel(canvas, "GameOverMenu", {640, 440});
    results.gameObject().setActive(false);
    ui::text(results.transform(), "WinUI", {{0.5f, 1}, {600, 80}, {0, -60}}, "LEVEL COMPLETE", 48.0f, kWinGreen).gameObject().setActive(false);
    ui::text(results.transform(), "FailUI", {{0.5f, 1}, {600, 80}, {0, -60}}, "LEVEL FAILED", 48.0f, kHealthRed).gameObject().setActive(false);
    Button& retry = ui::button(results.transform(), "Retry", {{0.5f, 0}, {200, 64}, {-110, 60}}, "RETRY");
    bindTo(retry, "HudMenuManager.Retry", &parts.hud, &HudMenuManager::Retry);
    Button& leave = ui::button(results.transform(), "Continue", {{0.5f, 0}, {200, 64}, {110, 60}}, "MENU", ui::kPanel);
    bindTo(leave, "HudMenuManager.Continue", &parts.hud, &HudMenuManager::Continue);
    parts.hud.gameOverMenu = &results.gameObject();
}

} // namespace

void buildRaceHud(const RaceHudParts& parts, const LevelData* played) {
    Transform& canvas = ui::canvas("RaceCanvas").transform();
    healthBar(canvas, parts.hud);
    clock(canvas, parts.timer);
    cornerButtons(canvas, parts);
    missionPanel(canvas, parts, played);
    pauseMenu(canvas, parts);
    resultsScreen(canvas, parts);
    Image& loading = ui::image(canvas, "Loading", UiPlace::fill(), rgb(0x0B1018));
    ui::text(loading.transform(), "Text", UiPlace::fill(), "LOADING...", 40.0f, ui::kText);
    loading.gameObject().setActive(false);
    parts.hud.loading = &loading.gameObject();
    Image& curtain = ui::image(canvas, "BlackCurtain", UiPlace::fill(), rgb(0x000000, 0.0f));
    curtain.raycastTarget = false;
    parts.hud.BlackCurtain = &curtain.gameObject();
    auto& back = canvas.gameObject().addComponent<RaceBackKey>();
    back.spawner = &parts.spawner;
    back.hud = &parts.hud;
}

} // namespace vd
