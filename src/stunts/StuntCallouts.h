#pragma once
// The stunt feedback over the rider: each trick's name and points pop up and fade, the combo
// shows as it builds ("COMBO x3  2,940"), a banked combo pays out in green and a crash that
// loses it shows in red. The ride's stunt score, when the HUD shows it, counts up as combos bank.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/ui/Text.h"
#include "stunts/StuntScore.h"

#include <array>
#include <string>

namespace vd {

class StuntTracker;

class StuntCallouts : public Component {
public:
    static constexpr int kLines = 3;           // pop-ups in view at once, the newest lowest
    static constexpr float kPopSeconds = 0.15f;  // s growing in
    static constexpr float kHoldSeconds = 1.6f;  // s before it fades
    static constexpr float kFadeSeconds = 0.6f;  // s fading out
    static constexpr float kLineSpacing = 46.0f; // canvas units between pop-ups

    // Scene-set.
    std::array<ObjectRef<Text>, kLines> lines; // built alike; laid out upwards from lines[0]'s place
    ObjectRef<Text> comboLine;
    ObjectRef<Text> scoreLabel;                // none where the HUD shows no score
    int target = 0;                            // a stunt mission's score to reach, shown beside it

    // Shows what the score did (the tracker calls it).
    void show(const StuntScore::Change& change);
    // "12,340".
    static std::string thousands(int value);

protected:
    void update() override;

private:
    struct Pop {
        std::string text;
        Color color;
        float age = -1.0f; // s since it popped; below 0, none
    };
    void pop(std::string text, Color color);
    void layOut();

    std::array<Pop, kLines> pops_{};           // newest first
    float baseSize_ = 0.0f; // the lines' font size as built; 0 until measured
    float baseY_ = 0.0f;    // canvas units, the lowest line's place
    ObjectRef<StuntTracker> heard_;            // the tracker whose changes it is told
    int shownScore_ = -1, shownCombo_ = -1;    // the figures the labels show
};

} // namespace vd
