/*
 * Builds the trick and combo lines for every ride, then adds a score panel and a results line
 * where the score counts. All the labels are wired into one StuntCallouts, except the results
 * line, which goes to a StuntPayout on the results panel.
 */
#include "scenes/StuntHud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "scenes/LevelFile.h"
#include "stunts/StuntCallouts.h"
#include "stunts/StuntPayout.h"

namespace vd {

// The null test comes first because it guards the read of the mission.
bool showsStuntScore(const LevelData* played) { return !played || played->mission == MissionKind::Stunt; }

void buildStuntHud(Transform& canvas, const LevelData* played) {
    GameObject& group = ui::group(canvas, "Stunts");
    auto& callouts = group.addComponent<StuntCallouts>();
    // Over the rider, as the chase view frames him: his head is a little above the middle of the screen.
    for (int i = 0; i < StuntCallouts::kLines; ++i) {
        // Every line starts empty at the same spot; nothing here spreads them out.
        Text& line = ui::text(group.transform(), "Trick" + std::to_string(i + 1), {{0.5f, 0.5f}, {900, 50}, {0, 215}}, "", 34.0f);
        line.shadow = true;
        callouts.lines[static_cast<std::size_t>(i)] = &line;
    }
    Text& combo = ui::text(group.transform(), "Combo", {{0.5f, 0.5f}, {700, 50}, {0, 168}}, "", 30.0f, ui::kAccent);
    combo.shadow = true;
    callouts.comboLine = &combo;
    // Past this point only scored rides go on; in others scoreLabel and target keep their
    // defaults.
    if (!showsStuntScore(played)) return;
    // Both widths keep the right edge 20 units in: -200 + 180 and -160 + 140.
    Image& panel = ui::image(canvas, "StuntScore", {{1, 1}, {played ? 360.0f : 280.0f, 56}, {played ? -200.0f : -160.0f, -150}}, ui::kPanel);
    panel.cornerRadius = 14.0f;
    Text& score = ui::text(panel.transform(), "Score", UiPlace::fill(), "STUNTS  0", 28.0f, ui::kAccent);
    score.shadow = true;
    callouts.scoreLabel = &score;
    if (played) callouts.target = played->stuntScore;
    // The results screen's stunt line, under the level's own figures.
    if (Transform* results = canvas.find("GameOverMenu/Panel")) {
        Text& line = ui::text(*results, "StuntPayout", {{0.5f, 0.5f}, {640, 40}, {0, -132}}, "", 24.0f, ui::kAccent);
        // Needs the results panel already on the canvas; otherwise no payout line is made.
        results->gameObject().addComponent<StuntPayout>().line = &line;
    }
}

} // namespace vd
