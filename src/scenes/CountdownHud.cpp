#include "scenes/CountdownHud.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiFactory.h"
#include "race/ReadyToGO.h"

#include <algorithm>
#include <array>

namespace vd {
namespace {

constexpr float kNumberSize = 230.0f; // canvas units: the height of a number, a third of the screen
constexpr float kPopScale = 1.6f;     // a number starts this much larger
constexpr float kPopSeconds = 0.18f;  // and settles to its size in this long

// Each time its text is shown it pops in large and shrinks to its size, easing out.
class CountdownPop : public Component {
public:
    ObjectRef<Text> label;
    float size = kNumberSize;

protected:
    void onEnable() override {
        shownFor_ = 0.0f;
        apply();
    }
    void update() override {
        shownFor_ += Time::deltaTime();
        apply();
    }

private:
    void apply() {
        if (!label) return;
        const float t = std::clamp(shownFor_ / kPopSeconds, 0.0f, 1.0f);
        const float ease = 1.0f - (1.0f - t) * (1.0f - t);
        label->fontSize = size * (kPopScale + (1.0f - kPopScale) * ease);
    }

    float shownFor_ = 0.0f; // s of game time since shown
};

} // namespace

void buildCountdown(Transform& canvas, ReadyToGO& start) {
    GameObject& group = ui::group(canvas, "Countdown");
    Image& shade = ui::image(group.transform(), "Shade", UiPlace::fill(), rgb(0x000000, 0.28f));
    shade.raycastTarget = false; // the pause button stays in reach
    shade.gameObject().setActive(false);
    start.blackImage = &shade.gameObject();

    const Color go = rgb(0x4CD964);
    const std::array<std::pair<const char*, Color>, ReadyToGO::kGoStep + 1> steps{{{"3", ui::kAccent}, {"2", ui::kAccent}, {"1", ui::kAccent}, {"GO!", go}}};
    for (const auto& [label, color] : steps) {
        Text& text = ui::text(group.transform(), label, {{0.5f, 0.5f}, {900, 400}, {0, 60}}, label, kNumberSize, color);
        text.shadow = true;
        text.gameObject().addComponent<CountdownPop>().label = &text;
        text.gameObject().setActive(false);
        start.TextArray.emplace_back(&text.gameObject());
    }
}

} // namespace vd
