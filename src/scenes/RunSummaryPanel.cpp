/*
 * Lays out two rows of labels on the results panel and hands their addresses to a RunSummary added
 * to the screen. The labels start empty, and the component is what gets to fill them.
 */
#include "scenes/RunSummaryPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "race/RunSummary.h"
#include "scenes/menu/MenuIcons.h"

namespace vd {
namespace {

constexpr float kTimeRowY = -22.0f; // canvas units from the panel's middle
constexpr float kPaidRowY = -78.0f;

// x and y place the label's middle, so left-aligned text starts half a width earlier: the gold
// figure at -160, 130 wide, starts at -225, just right of its icon's edge at -232.
Text& figure(Transform& panel, const char* name, float x, float y, float width, float size, Color color, TextAnchor alignment) {
    Text& label = ui::text(panel, name, {{0.5f, 0.5f}, {width, 40}, {x, y}}, "", size, color, alignment);
    label.shadow = true;
    return label;
}

void icon(Transform& panel, const char* name, float x, SpritePtr sprite, Color color) {
    // Icons are decoration and take no pointer events.
    ui::image(panel, name, {{0.5f, 0.5f}, {36, 36}, {x, kPaidRowY}}, color, std::move(sprite)).raycastTarget = false;
}

} // namespace

void buildRunSummary(Transform& panel, GameObject& screen) {
    // The labels are wired after the component is added, so it must not need them while being
    // added.
    auto& summary = screen.addComponent<RunSummary>(); // after the results' manager: it reads the settlement
    summary.times = &figure(panel, "Times", 0, kTimeRowY, 620, 26.0f, ui::kText, TextAnchor::MiddleCenter);
    summary.newBestColor = ui::kAccent;

    // Gold (the coins' part beside it), then cash, each behind its icon.
    icon(panel, "GoldIcon", -250, SpriteArt::coin(), rgb(0xFFFFFF));
    summary.gold = &figure(panel, "GoldPaid", -160, kPaidRowY, 130, 28.0f, ui::kText, TextAnchor::MiddleLeft);
    summary.goldNote = &figure(panel, "CoinsPart", -10, kPaidRowY, 190, 20.0f, ui::kText, TextAnchor::MiddleLeft);
    icon(panel, "CashIcon", 140, MenuIcons::cash(), rgb(0x4CD964));
    summary.cash = &figure(panel, "CashPaid", 230, kPaidRowY, 140, 28.0f, ui::kText, TextAnchor::MiddleLeft);
}

} // namespace vd
