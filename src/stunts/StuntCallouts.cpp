/*
 * Turns changes in the stunt score into fading lines of text and keeps the combo and score labels
 * current. The tracker's onChange calls show(), which puts a message into pops_ through pop().
 * Each update() attaches to the current tracker if needed, ages the messages, and has layOut()
 * rewrite the text objects from them. The messages are the state; the text objects only mirror it.
 */
#include "stunts/StuntCallouts.h"

#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "stunts/StuntTracker.h"

#include <algorithm>

namespace vd {
namespace {

const Color kTrickWhite = rgb(0xFFFFFF);
const Color kSketchy = rgb(0xF5C26B);
const Color kBanked = rgb(0x4CD964);
const Color kLost = rgb(0xFF5A4E);
const Color kCombo = rgb(0xF5A623);

} // namespace

// A comma goes before a digit when the count of digits left, itself included, is a multiple of
// three. For 12340 that happens at i = 2, giving "12,340"; the i > 0 test keeps 123 from starting
// with a comma.
std::string StuntCallouts::thousands(int value) {
    const std::string digits = std::to_string(std::abs(value));
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void StuntCallouts::show(const StuntScore::Change& change) {
    using Kind = StuntScore::Change::Kind;
    switch (change.kind) {
    case Kind::Added:
        SoundCues::play(change.trick.clean ? SoundCue::TrickClean : SoundCue::TrickSketchy);
        pop(change.trick.name + "  +" + thousands(change.trick.points) + (change.trick.clean ? "" : "  sketchy"),
            change.trick.clean ? kTrickWhite : kSketchy);
        break;
    case Kind::Banked:
        // A single trick has already shown its points: only a chain pays out with a line of its own.
        if (change.combo.tricks.size() > 1)
            pop("COMBO x" + std::to_string(change.combo.multiplier()) + "  +" + thousands(change.combo.total()), kBanked);
        break;
    case Kind::Voided: pop("CRASHED  combo lost", kLost); break;
    }
}

void StuntCallouts::pop(std::string text, Color color) {
    // Turns A, B, C into C, A, B; the next line then overwrites C with the new message at age 0.
    std::rotate(pops_.rbegin(), pops_.rbegin() + 1, pops_.rend()); // the oldest falls off the top
    pops_[0] = {std::move(text), color, 0.0f};
}

void StuntCallouts::update() {
    StuntTracker* tracker = StuntTracker::current.get();
    // Attaches once per tracker, and again when a different one becomes current. The handler holds
    // an ObjectRef because the tracker may outlive this component.
    if (tracker && heard_.get() != tracker) {
        tracker->onChange = [self = ObjectRef<StuntCallouts>(this)](const StuntScore::Change& c) {
            if (self) self->show(c);
        };
        heard_ = tracker;
    }
    const float dt = Time::deltaTime();
    // A message lives 1.6 + 0.6 = 2.2 s, then its age becomes -1, which marks the slot empty and
    // stops it ageing.
    for (Pop& p : pops_)
        if (p.age >= 0.0f) p.age = p.age + dt > kHoldSeconds + kFadeSeconds ? -1.0f : p.age + dt;
    layOut();
    // The labels are written only when their figures change: most frames nothing happens.
    const StuntScore* score = tracker ? &tracker->score() : nullptr;
    // A lone trick counts as 0, so the combo line stays blank until a second one joins. A figure
    // above 0 also means score is not null, which the text below relies on.
    const int combo = score && score->combo().tricks.size() > 1 ? score->combo().total() : 0;
    const int banked = score ? score->banked() : 0;
    if (comboLine && combo != shownCombo_) {
        comboLine->text = combo > 0 ? "COMBO x" + std::to_string(score->combo().multiplier()) + "  " + thousands(combo) : "";
        comboLine->color = kCombo;
    }
    // The shown figures start at -1, so the first pass writes even a 0. A change of target alone
    // does not rewrite the label.
    if (scoreLabel && banked != shownScore_)
        scoreLabel->text = "STUNTS  " + thousands(banked) + (target > 0 ? " / " + thousands(target) : "");
    shownCombo_ = combo;
    shownScore_ = banked;
}

void StuntCallouts::layOut() {
    // Measured once, before the code below changes size and place; measuring again later would
    // take an enlarged or shifted line as the base.
    if (baseSize_ == 0.0f && lines[0]) {
        baseSize_ = lines[0]->fontSize;
        baseY_ = lines[0]->gameObject().getComponent<RectTransform>()->anchoredPosition.y;
    }
    // Shown pop-ups stack upwards from the lowest line, newest at the bottom.
    int row = 0;
    for (int i = 0; i < kLines; ++i) {
        Text* line = lines[static_cast<std::size_t>(i)].get();
        if (!line) continue;
        const Pop& p = pops_[static_cast<std::size_t>(i)];
        if (p.age < 0.0f) {
            if (!line->text.empty()) line->text.clear();
            continue;
        }
        const float grow = std::min(p.age / kPopSeconds, 1.0f);
        // Stays at 1 through the hold, then falls: at 1.9 s it is 0.3 / 0.6 = 0.5, so the line is
        // at half its alpha and has drifted up 9 units.
        const float fade = std::clamp((kHoldSeconds + kFadeSeconds - p.age) / kFadeSeconds, 0.0f, 1.0f);
        line->text = p.text;
        line->color = p.color;
        // The colour was just copied afresh, so the fade does not build up from frame to frame.
        line->color.a *= fade;
        line->fontSize = baseSize_ * (1.35f - 0.35f * grow); // pops in big, settles
        auto* place = line->gameObject().getComponent<RectTransform>();
        place->anchoredPosition.y = baseY_ + kLineSpacing * static_cast<float>(row) + 18.0f * (1.0f - fade);
        ++row;
    }
}

} // namespace vd
