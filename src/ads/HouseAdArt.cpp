/*
 * Draws a promoted game's card and banner from plain UI pictures and text, coloured from the
 * AdCreative. The card holds a riding scene, the banner a small bicycle, and both bicycles are
 * made of the same bars, scaled by wheelbase. Later pieces cover earlier ones, so the order of the
 * calls matters. Each drawing returns its root object and its button, which is null when the
 * creative has no page to open.
 */
#include "ads/HouseAdArt.h"

#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"

#include <cmath>
#include <string>
#include <utility>

namespace vd {
namespace {

// Scales the three colour channels and keeps the result opaque: 1 leaves the colour as it is, and
// smaller factors darken it.
Color shade(std::uint32_t hex, float factor) {
    const Color c = rgb(hex);
    return {c.r * factor, c.g * factor, c.b * factor, 1.0f};
}

const Color kWhite = rgb(0xFFFFFF);
const Color kTyre = rgb(0x1B1F24);
const Color kSun = rgb(0xFFD866);

// A bar from `from` to `to` (canvas units in the parent), `thick` wide.
void bar(Transform& parent, const char* name, glm::vec2 from, glm::vec2 to, float thick, Color color) {
    // The picture is centred between the ends and made one thickness longer than their distance,
    // so bars that share a joint overlap there. From (0, 0) to (30, 40) with thickness 5 it is 55
    // long, centred on (15, 20) and turned about 53 degrees.
    const glm::vec2 mid = 0.5f * (from + to);
    const glm::vec2 d = to - from;
    // Only pictures turn with their element, so the bar is the rounded-box picture.
    Image& piece = ui::image(parent, name, {{0.5f, 0.5f}, {glm::length(d) + thick, thick}, mid}, color, SpriteArt::roundedBox());
    // atan2 also copes with an upright bar, where d.x is zero.
    piece.transform().setLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
}

// A side view of a BMX: two wheels, the frame, fork, bars and saddle; `size` is the wheelbase.
void bicycle(Transform& parent, glm::vec2 at, float size, Color frame) {
    // The origin is midway between the axles and the front wheel is on the right. Every measure is
    // a share of size: at 100 the wheels have radius 36 and stand at x = -50 and 50, with tubes 7
    // thick.
    GameObject& bike = ui::group(parent, "Bicycle", {{0.5f, 0.5f}, {size * 1.6f, size}, at});
    Transform& t = bike.transform();
    const float r = size * 0.36f; // wheel radius
    const glm::vec2 rear{-size * 0.5f, 0.0f}, front{size * 0.5f, 0.0f};
    for (const auto& [name, centre] : {std::pair{"RearWheel", rear}, std::pair{"FrontWheel", front}}) {
        ui::image(t, name, {{0.5f, 0.5f}, {2 * r, 2 * r}, centre}, kTyre, SpriteArt::ring());
        ui::image(t, std::string(name) + "Hub", {{0.5f, 0.5f}, {r * 0.3f, r * 0.3f}, centre}, kWhite, SpriteArt::circle());
    }
    // The frame's joints, shared by the bars below so that moving one keeps the tubes connected.
    const glm::vec2 crank{-size * 0.05f, -size * 0.02f}, seat{-size * 0.22f, size * 0.42f}, head{size * 0.33f, size * 0.45f};
    const float tube = size * 0.07f;
    bar(t, "ChainStay", rear, crank, tube, frame);
    bar(t, "SeatStay", rear, seat, tube, frame);
    bar(t, "SeatTube", crank, seat, tube, frame);
    bar(t, "DownTube", crank, head, tube, frame);
    bar(t, "TopTube", seat, head, tube, frame);
    bar(t, "Fork", head, front, tube, frame);
    bar(t, "Bars", head, head + glm::vec2{-size * 0.1f, size * 0.18f}, tube, kTyre);
    bar(t, "Saddle", seat + glm::vec2{-size * 0.1f, size * 0.05f}, seat + glm::vec2{size * 0.08f, size * 0.05f}, tube * 1.3f, kTyre);
}

// Sky, sun, hills, ground and a bicycle, filling `parent`'s box of `size` canvas units.
void ridingScene(Transform& parent, glm::vec2 size, const AdCreative& ad) {
    ui::image(parent, "Sky", UiPlace::fill(), shade(ad.colour, 1.0f));
    ui::image(parent, "Sun", {{0.8f, 0.78f}, {size.y * 0.3f, size.y * 0.3f}, {}}, kSun, SpriteArt::circle());
    const float groundLine = -size.y * 0.18f; // from the centre
    // Hills stay inside the sky: the ground hides their lower halves.
    for (int i = 0; i < 3; ++i) {
        // Each hill is smaller, lighter and further right than the last. In the card's 860 × 340
        // scene the heights are 204, 176.8 and 149.6, at x = -258, 17.2 and 292.4.
        const float d = size.y * (0.6f - 0.08f * static_cast<float>(i));
        const float x = size.x * (-0.3f + 0.32f * static_cast<float>(i));
        ui::image(parent, "Hill" + std::to_string(i + 1), {{0.5f, 0.5f}, {d * 1.4f, d}, {x, groundLine}},
                  shade(ad.colour, 0.55f + 0.1f * static_cast<float>(i)), SpriteArt::circle());
    }
    // Distance from the bottom edge up to the ground line: for a height of 340 it is 170 - 61.2 =
    // 108.8.
    const float groundHeight = size.y * 0.5f + groundLine;
    ui::image(parent, "Ground", {{0.5f, 0.0f}, {size.x, groundHeight}, {0.0f, groundHeight * 0.5f}}, rgb(0x3C7A3A));
    const float wheelbase = ad.art == AdCreative::Art::Bicycle ? size.y * 0.45f : size.y * 0.28f;
    // The lift of 0.36 wheelbases equals the wheel radius in bicycle, so the tyres rest on the
    // ground line; change both together. At height 340 the larger wheelbase is 153 and the lift
    // about 55.
    bicycle(parent, {-size.x * 0.05f, groundLine + wheelbase * 0.36f}, wheelbase, shade(0xF5A623, 1.0f));
}

} // namespace

DrawnAd drawHouseAdCard(Transform& parent, const AdCreative& ad) {
    constexpr glm::vec2 kCard{900.0f, 560.0f};
    Image& card = ui::image(parent, "Card", {{0.5f, 0.5f}, kCard, {0, -10}}, shade(ad.colour, 0.35f));
    card.cornerRadius = 24.0f;
    constexpr glm::vec2 kScene{860.0f, 340.0f};
    // Hung from the card's top edge: the centre lies 20 + 170 = 190 below it, which leaves a
    // margin of 20.
    GameObject& scene = ui::group(card.transform(), "Scene", {{0.5f, 1.0f}, kScene, {0, -20 - kScene.y * 0.5f}});
    ridingScene(scene.transform(), kScene, ad);
    ui::text(card.transform(), "Title", {{0.5f, 0.0f}, {840, 70}, {0, 150}}, ad.title, 56.0f, kWhite).shadow = true;
    Text& tagline = ui::text(card.transform(), "Tagline", {{0.5f, 0.0f}, {840, 36}, {0, 100}}, ad.tagline, 24.0f, kWhite);
    tagline.font = FontStyle::Regular;
    // With no page there is nothing to open, so a line of text takes the button's place and the
    // returned button is null.
    if (ad.page.empty()) {
        ui::text(card.transform(), "Call", {{0.5f, 0.0f}, {840, 56}, {0, 45}}, "Unlock it in the garage", 28.0f, rgb(0xF5A623));
        return {&card.gameObject(), nullptr};
    }
    Button& action = ui::button(card.transform(), "Action", {{0.5f, 0.0f}, {300, 56}, {0, 45}}, "PLAY FREE", rgb(0xF5A623));
    // Half the button's height of 56, which makes the ends round. This relies on ui::button
    // putting an Image on the button's own object.
    action.gameObject().getComponent<Image>()->cornerRadius = 28.0f;
    return {&card.gameObject(), &action};
}

DrawnAd drawHouseAdBanner(Transform& parent, const AdCreative& ad) {
    // Laid out for the standard 320 × 50 strip.
    Image& strip = ui::image(parent, "Strip", UiPlace::fill(), shade(ad.colour, 0.9f));
    strip.cornerRadius = 5.0f;
    bicycle(strip.transform(), {-122.0f, -3.0f}, 26.0f, kWhite);
    // Positions count from the strip's centre, so the text spans x = -95 to 75. That clears the
    // bicycle, which ends near -100, and the action label, which covers 87 to 153.
    ui::text(strip.transform(), "Title", {{0.5f, 0.5f}, {170, 24}, {-10, 8}}, ad.title, 17.0f, kWhite, TextAnchor::MiddleLeft);
    Text& tagline = ui::text(strip.transform(), "Tagline", {{0.5f, 0.5f}, {170, 16}, {-10, -11}}, ad.tagline, 11.0f, kWhite,
                             TextAnchor::MiddleLeft);
    tagline.font = FontStyle::Regular;
    const bool followable = !ad.page.empty();
    Image& action = ui::image(strip.transform(), "Action", {{1.0f, 0.5f}, {66, 28}, {-40, 0}}, rgb(0xF5A623));
    action.cornerRadius = 14.0f;
    ui::text(action.transform(), "Text", UiPlace::fill(), followable ? "INSTALL" : "GARAGE", 12.0f, kTyre);
    ui::text(strip.transform(), "AdTag", {{0.0f, 1.0f}, {24, 14}, {13, -8}}, "Ad", 10.0f, kWhite);
    // The whole strip becomes the button, not just the action label, and only when there is a page
    // to open.
    return {&strip.gameObject(), followable ? &strip.gameObject().addComponent<Button>() : nullptr};
}

} // namespace vd
