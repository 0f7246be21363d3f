#include "scenes/RaceStatusHud.h"

#include "ambience/ScaleSample.h"
#include "ambience/SelfDeavtivator.h"
#include "bicycle/bicycle_code.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "profile/MConstants.h"
#include "race/RaceStandings.h"
#include "race/Velk_Demo.h"
#include "scenes/LevelFile.h"
#include "scenes/StuntHud.h"

#include <cmath>
#include <string>

namespace vd {
namespace {

constexpr float kChipWidth = 200.0f; // canvas units
constexpr float kChipHeight = 50.0f;
constexpr float kChipGap = 10.0f;
constexpr float kChipsTop = -124.0f; // the first chip's top: under the pause button
constexpr float kUnderStuntScore = -190.0f; // or under the stunt score where the HUD shows it
constexpr float kBannerSeconds = 2.0f;

void setText(Text& label, const std::string& text) {
    if (label.text != text) label.text = text;
}

// Rewrites the figures each frame from the race's own state.
class RaceStatus : public Component {
public:
    ObjectRef<Text> speed, place, lap, gates, coins, bannerText, bannerNote;
    ObjectRef<GameObject> banner;

protected:
    void update() override {
        if (speed) setText(*speed, std::to_string(static_cast<int>(std::lround(bikeSpeed()))));
        const RaceStandings* standings = RaceStandings::instance.get();
        if (!standings) return;
        if (coins) setText(*coins, std::to_string(standings->coinsTaken()));
        if (gates) setText(*gates, "GATES " + std::to_string(standings->gatesPassed()) + "/" + std::to_string(standings->gatesTotal()));
        if (place && standings->isRace()) {
            const int n = standings->place();
            setText(*place, std::to_string(n) + ordinalSuffix(n) + " / " + std::to_string(standings->riders()));
        }
        if (lap && standings->isLapRace()) showLap(*standings);
    }

private:
    float bikeSpeed() {
        if (!bicycle_ && Velk_Demo::instance && Velk_Demo::instance->newVehicle)
            bicycle_ = Velk_Demo::instance->newVehicle->getComponentInChildren<bicycle_code>();
        return bicycle_ ? bicycle_->bikeSpeed : 0.0f; // km/h
    }

    // Each crossing of the lap line that opens a lap shows the banner; the last one is the final lap.
    void showLap(const RaceStandings& standings) {
        const std::string text = "LAP " + std::to_string(standings.lap()) + "/" + std::to_string(standings.laps());
        setText(*lap, text);
        const int counted = standings.lapsCounted();
        if (counted == announced_) return;
        announced_ = counted;
        if (counted < 1 || counted > standings.laps() || !banner) return;
        if (bannerText) bannerText->text = text;
        const bool finalLap = counted == standings.laps() && counted > 1;
        if (bannerNote) bannerNote->text = finalLap ? "FINAL LAP" : "";
        SoundCues::play(finalLap ? SoundCue::LastLap : SoundCue::LapBanner);
        banner->setActive(false); // shown again, its entrance and its timer start over
        banner->setActive(true);
    }

    ObjectRef<bicycle_code> bicycle_;
    int announced_ = 0;
};

// The panels down the right-hand column, each under the one before.
struct ChipColumn {
    Transform& canvas;
    float top; // canvas units from the top edge

    Image& add(const std::string& name, float height = kChipHeight) {
        Image& panel = ui::image(canvas, name, {{1, 1}, {kChipWidth, height}, {-20.0f - kChipWidth / 2, top - height / 2}}, ui::kPanel);
        panel.cornerRadius = 12.0f;
        panel.raycastTarget = false; // a press there is a press on the riding view
        top -= height + kChipGap;
        return panel;
    }
};

Text& chipText(Image& panel, const std::string& text, float size, Color color = ui::kText) {
    Text& label = ui::text(panel.transform(), "Text", UiPlace::fill(), text, size, color);
    label.shadow = true;
    return label;
}

void speedometer(Transform& canvas, RaceStatus& status) {
    Image& panel = ui::image(canvas, "Speed", {{0.5f, 0}, {190, 64}, {0, 52}}, ui::kPanel);
    panel.cornerRadius = 14.0f;
    panel.raycastTarget = false;
    Text& figure = ui::text(panel.transform(), "Text", {{0.5f, 0.5f}, {100, 60}, {-46, 0}}, "0", 38.0f, ui::kText, TextAnchor::MiddleRight);
    figure.shadow = true;
    ui::text(panel.transform(), "Unit", {{0.5f, 0.5f}, {70, 60}, {45, -5}}, "km/h", 20.0f, ui::kText, TextAnchor::MiddleLeft);
    status.speed = &figure;
}

// Low over the bicycle, so the course ahead stays clear and so does the space over the rider's
// head where the stunts' names show; on a panel like the HUD's others, readable on any track.
void lapBanner(Transform& canvas, RaceStatus& status) {
    Image& strip = ui::image(canvas, "LapBanner", {{0.5f, 0.5f}, {380, 124}, {0, -112}}, ui::kPanel);
    strip.cornerRadius = 22.0f;
    strip.raycastTarget = false;
    status.bannerText = &ui::text(strip.transform(), "Text", {{0.5f, 1}, {360, 76}, {0, -44}}, "", 60.0f, ui::kAccent);
    status.bannerText->shadow = true;
    status.bannerNote = &ui::text(strip.transform(), "Note", {{0.5f, 0}, {360, 34}, {0, 22}}, "", 26.0f, ui::kText);
    strip.gameObject().setActive(false);
    strip.gameObject().addComponent<ScaleSample>();
    strip.gameObject().addComponent<SelfDeavtivator>().deactiveTime = kBannerSeconds;
    status.banner = &strip.gameObject();
}

} // namespace

const char* ordinalSuffix(int n) {
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

void buildRaceStatus(Transform& canvas, const LevelData* played) {
    GameObject& holder = createGameObject("RaceStatus", &canvas);
    auto& status = holder.addComponent<RaceStatus>();
    holder.addComponent<RaceStandings>();
    speedometer(canvas, status);
    ChipColumn column{canvas, showsStuntScore(played) ? kUnderStuntScore : kChipsTop};
    const bool race = MConstants::CurrentGameMode == GAME_MODES::CARTOON && played && !played->aiRiders.empty();
    if (race) status.place = &chipText(column.add("Place", 64.0f), "", 36.0f, ui::kAccent);
    if (race && played->laps) status.lap = &chipText(column.add("Lap"), "", 26.0f);
    if (played && !played->checkpoints.empty()) status.gates = &chipText(column.add("Gates"), "", 26.0f);
    Image& coins = column.add("Coins");
    ui::image(coins.transform(), "Icon", {{0.5f, 0.5f}, {34, 34}, {-30, 0}}, rgb(0xFFFFFF), SpriteArt::coin()).raycastTarget = false;
    status.coins = &ui::text(coins.transform(), "Text", {{0.5f, 0.5f}, {80, 44}, {34, 0}}, "0", 28.0f, ui::kText, TextAnchor::MiddleLeft);
    status.coins->shadow = true;
    if (race && played->laps) lapBanner(canvas, status);
}

} // namespace vd
