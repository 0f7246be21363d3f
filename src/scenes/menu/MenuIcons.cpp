/*
 * Draws the menu's icons from formulas instead of image files. Each gives the signed distance from
 * a point to the shape, negative inside, in a square of about -1 to 1 with y up, and
 * `SpriteArt::fromDistance` makes a sprite of it. Shapes combine by arithmetic: `min` joins two,
 * `max` keeps their overlap, `max` with a negated distance cuts a hole, and `abs(d) - w` leaves a
 * line of half-width w along an edge. Each sprite is a function's static, built on the first call
 * and shared from then on.
 */
#include "scenes/menu/MenuIcons.h"

#include "platform/ui/SignedDistance.h"
#include "platform/ui/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd::MenuIcons {
namespace {

using glm::vec2;

// Point p turned by `degrees` about the origin.
vec2 turned(vec2 p, float degrees) {
    // Counter-clockwise: (0, 1) turned by 90 becomes (-1, 0).
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// A convex polygon's distance, either winding (exact enough for icons: the largest edge-line
// distance).
template <std::size_t N> float polygon(vec2 p, const vec2 (&points)[N]) {
    // Twice the signed area; its sign tells which way round the points run.
    float area = 0.0f;
    for (std::size_t i = 0; i < N; ++i) {
        const vec2 a = points[i], b = points[(i + 1) % N];
        area += a.x * b.y - b.x * a.y;
    }
    const float outward = area > 0.0f ? -1.0f : 1.0f; // counter-clockwise: the inside is left of each edge
    float d = -1e9f;
    for (std::size_t i = 0; i < N; ++i) {
        const vec2 a = points[i], b = points[(i + 1) % N];
        const vec2 edge = glm::normalize(b - a);
        // The cross product is the distance to the left of the edge, and `outward` makes it
        // positive outside. For a unit square, its centre gives -0.5 and a point 0.5 beyond one
        // side gives 0.5. Past a corner it falls short: (2, 2) gives 1, not 1.41. Two equal
        // neighbouring points would break the `normalize`.
        d = std::max(d, outward * (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)));
    }
    return d;
}

// Five point triangles around an inner pentagon.
float starShape(vec2 p, float outer, float inner) {
    // Angles are measured from straight up, so 0 is the top point.
    auto at = [](float radius, float degrees) { return turned({0.0f, radius}, degrees); };
    // These are the star's inner corners, halfway between its points.
    const vec2 pentagon[] = {at(inner, 36), at(inner, 108), at(inner, 180), at(inner, 252), at(inner, 324)};
    float d = polygon(p, pentagon);
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * static_cast<float>(i);
        // Each triangle stands on one side of the pentagon, so the union has no gap. For the top
        // point the base corners are at 36 and -36 degrees, the latter being the pentagon's 324.
        const vec2 point[] = {at(outer, a), at(inner, a + 36.0f), at(inner, a - 36.0f)};
        d = std::min(d, polygon(p, point));
    }
    return d;
}

} // namespace

SpritePtr gear() {
    static SpritePtr s = SpriteArt::fromDistance("gear", [](vec2 p) {
        const float r = glm::length(p);
        const float angle = std::atan2(p.y, p.x);
        // Eight teeth, as the cosine repeats eight times a turn. Multiplying by 3 and clamping
        // flattens the wave into tooth tops at 0.86 and gaps at 0.58.
        const float teeth = 0.72f + 0.14f * glm::clamp(std::cos(angle * 8.0f) * 3.0f, -1.0f, 1.0f);
        // The second term cuts the hole of radius 0.28.
        return std::max(r - teeth, 0.28f - r);
    });
    return s;
}

SpritePtr star() {
    // A star reaches further up than down from its centre, so it is lowered by 0.06 to look
    // centred.
    static SpritePtr s = SpriteArt::fromDistance("star", [](vec2 p) { return starShape(p + vec2(0, 0.06f), 0.95f, 0.42f); });
    return s;
}

SpritePtr starOutline() {
    static SpritePtr s = SpriteArt::fromDistance("star outline", [](vec2 p) {
        const float d = starShape(p + vec2(0, 0.06f), 0.95f, 0.42f);
        // Keeps the band from the edge to 0.16 inside it, so the outline is exactly as large as
        // the filled star and the two can be swapped.
        return std::max(d, -(d + 0.16f));
    });
    return s;
}

SpritePtr lock() {
    static SpritePtr s = SpriteArt::fromDistance("lock", [](vec2 p) {
        const float body = sdf::box(p - vec2(0, -0.28f), {0.62f, 0.5f}, 0.12f);
        // A ring with everything below y = 0.2 cut away, leaving an arch.
        const float shackle = std::max(std::abs(sdf::circle(p, {0, 0.3f}, 0.36f)) - 0.1f, -(p.y - 0.2f));
        // Short straight pieces that carry the arch down into the body.
        const float legs = std::min(sdf::box(p - vec2(-0.36f, 0.22f), {0.1f, 0.12f}, 0.0f), sdf::box(p - vec2(0.36f, 0.22f), {0.1f, 0.12f}, 0.0f));
        const float hole = sdf::circle(p, {0, -0.22f}, 0.12f);
        // The keyhole is cut last, from the joined shape.
        return std::max(std::min({body, shackle, legs}), -hole);
    });
    return s;
}

SpritePtr trophy() {
    static SpritePtr s = SpriteArt::fromDistance("trophy", [](vec2 p) {
        // A disc cut flat at 0.75 for the rim.
        const float cup = std::max(sdf::circle(p, {0, 0.35f}, 0.55f), p.y - 0.75f);
        // `abs(p.x)` mirrors one ring to both sides, and the last term keeps only the part further
        // out than 0.45.
        const float handles = std::max(std::abs(sdf::circle(vec2(std::abs(p.x), p.y), {0.55f, 0.45f}, 0.22f)) - 0.07f, -(std::abs(p.x) - 0.45f));
        const float stem = sdf::box(p - vec2(0, -0.38f), {0.09f, 0.25f}, 0.0f);
        const float base = sdf::box(p - vec2(0, -0.72f), {0.42f, 0.12f}, 0.05f);
        return std::min({cup, handles, stem, base});
    });
    return s;
}

SpritePtr share() {
    static SpritePtr s = SpriteArt::fromDistance("share", [](vec2 p) {
        const vec2 a(0.5f, 0.55f), b(-0.5f, 0.0f), c(0.5f, -0.55f);
        // The two strokes run between the dots' centres, so their ends are hidden inside the dots.
        const float dots = std::min({sdf::circle(p, a, 0.24f), sdf::circle(p, b, 0.24f), sdf::circle(p, c, 0.24f)});
        return std::min({dots, sdf::segment(p, a, b, 0.07f), sdf::segment(p, b, c, 0.07f)});
    });
    return s;
}

SpritePtr thumbsUp() {
    static SpritePtr s = SpriteArt::fromDistance("thumbs up", [](vec2 p) {
        const float palm = sdf::box(p - vec2(0.12f, -0.25f), {0.45f, 0.42f}, 0.16f);
        const float thumb = sdf::segment(p, {-0.05f, 0.1f}, {0.12f, 0.72f}, 0.16f);
        // Kept apart from the palm, so the gap reads as the edge of a sleeve.
        const float cuff = sdf::box(p - vec2(-0.62f, -0.25f), {0.14f, 0.45f}, 0.04f);
        return std::min({palm, thumb, cuff});
    });
    return s;
}

SpritePtr grid() {
    static SpritePtr s = SpriteArt::fromDistance("grid", [](vec2 p) {
        // `abs` folds the four quarters onto one, so a single box gives all four cells.
        const vec2 cell = glm::abs(p) - vec2(0.4f);
        return sdf::box(cell, {0.3f, 0.3f}, 0.1f);
    });
    return s;
}

SpritePtr play() {
    static SpritePtr s = SpriteArt::fromDistance("play", [](vec2 p) {
        static const vec2 points[] = {{-0.5f, 0.75f}, {-0.5f, -0.75f}, {0.8f, 0.0f}};
        // Taking 0.02 off the distance moves every side out by that much.
        return polygon(p, points) - 0.02f;
    });
    return s;
}

SpritePtr back() {
    static SpritePtr s = SpriteArt::fromDistance("back", [](vec2 p) {
        // All three strokes start at the arrow's tip on the left.
        return std::min({sdf::segment(p, {-0.6f, 0}, {0.7f, 0}, 0.13f), sdf::segment(p, {-0.6f, 0}, {-0.1f, 0.5f}, 0.13f),
                         sdf::segment(p, {-0.6f, 0}, {-0.1f, -0.5f}, 0.13f)});
    });
    return s;
}

SpritePtr close() {
    static SpritePtr s = SpriteArt::fromDistance("close", [](vec2 p) {
        return std::min(sdf::segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f), sdf::segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.14f));
    });
    return s;
}

SpritePtr cash() {
    static SpritePtr s = SpriteArt::fromDistance("cash", [](vec2 p) {
        const float note = sdf::box(p, {0.92f, 0.55f}, 0.1f);
        const float window = std::abs(sdf::box(p, {0.74f, 0.38f}, 0.06f)) - 0.035f;
        const float mark = std::abs(sdf::circle(p, {0, 0}, 0.2f)) - 0.07f;
        // The frame and the ring are cut out of the note, so whatever is behind the icon shows
        // through them.
        return std::max(note, -std::min(window, mark));
    });
    return s;
}

SpritePtr video() {
    static SpritePtr s = SpriteArt::fromDistance("video", [](vec2 p) {
        const float body = sdf::box(p - vec2(-0.2f, 0), {0.55f, 0.42f}, 0.12f);
        // The lens is a triangle with its tip towards the camera's body.
        static const vec2 points[] = {{0.35f, 0.0f}, {0.9f, -0.4f}, {0.9f, 0.4f}};
        return std::min(body, polygon(p, points));
    });
    return s;
}

SpritePtr flag() {
    static SpritePtr s = SpriteArt::fromDistance("flag", [](vec2 p) {
        const float pole = sdf::segment(p, {-0.55f, -0.85f}, {-0.55f, 0.8f}, 0.08f);
        // The pennant starts at x = -0.5, inside the pole's half-width, so no seam shows between
        // them.
        static const vec2 points[] = {{-0.5f, 0.8f}, {-0.5f, 0.05f}, {0.75f, 0.42f}};
        return std::min(pole, polygon(p, points));
    });
    return s;
}

SpritePtr mountain() {
    static SpritePtr s = SpriteArt::fromDistance("mountain", [](vec2 p) {
        static const vec2 big[] = {{-0.9f, -0.6f}, {0.55f, -0.6f}, {-0.2f, 0.65f}};
        static const vec2 small[] = {{0.0f, -0.6f}, {0.95f, -0.6f}, {0.5f, 0.2f}};
        // Both peaks stand on y = -0.6 and overlap, giving one outline.
        return std::min(polygon(p, big), polygon(p, small));
    });
    return s;
}

SpritePtr smile() {
    static SpritePtr s = SpriteArt::fromDistance("smile", [](vec2 p) {
        const float face = sdf::circle(p, {0, 0}, 0.88f);
        const float eyes = std::min(sdf::circle(p, {-0.3f, 0.25f}, 0.12f), sdf::circle(p, {0.3f, 0.25f}, 0.12f));
        // Only the part of the ring below y = -0.1 is kept, which makes the smile.
        const float mouth = std::max(std::abs(sdf::circle(p, {0, 0.05f}, 0.5f)) - 0.08f, p.y + 0.1f);
        return std::max(face, -std::min(eyes, mouth));
    });
    return s;
}

// A rim from 0.68 to 0.92, a hub and the spokes, joined as one shape.
float wheelShape(vec2 p) {
    float d = std::abs(sdf::circle(p, {0, 0}, 0.8f)) - 0.12f;
    d = std::min(d, sdf::circle(p, {0, 0}, 0.16f));
    for (int i = 0; i < 4; ++i) {
        // Each stroke runs right across the wheel, so four of them, 45 degrees apart, make eight
        // spokes.
        const vec2 spoke = turned({0.8f, 0.0f}, 45.0f * static_cast<float>(i));
        d = std::min(d, sdf::segment(p, -spoke, spoke, 0.035f));
    }
    return d;
}

SpritePtr wheel() {
    static SpritePtr s = SpriteArt::fromDistance("wheel", wheelShape);
    return s;
}

SpritePtr chevron() {
    static SpritePtr s = SpriteArt::fromDistance("chevron", [](vec2 p) {
        // Both strokes meet at the right, so the chevron points that way.
        return std::min(sdf::segment(p, {-0.3f, 0.65f}, {0.35f, 0.0f}, 0.16f), sdf::segment(p, {-0.3f, -0.65f}, {0.35f, 0.0f}, 0.16f));
    });
    return s;
}

SpritePtr sound() {
    static SpritePtr s = SpriteArt::fromDistance("sound", [](vec2 p) {
        static const vec2 cone[] = {{-0.75f, 0.25f}, {-0.75f, -0.25f}, {-0.1f, -0.7f}, {-0.1f, 0.7f}};
        // Two arcs about the cone's mouth, trimmed to a wedge opening about 42 degrees above and
        // below the axis.
        const float waves = std::max(std::min(std::abs(sdf::circle(p, {-0.1f, 0}, 0.45f)) - 0.07f,
                                              std::abs(sdf::circle(p, {-0.1f, 0}, 0.78f)) - 0.07f),
                                     std::abs(p.y) - (p.x + 0.1f) * 0.9f);
        // The waves begin at x = 0.05, a little clear of the cone's edge at -0.1.
        return std::min(polygon(p, cone), std::max(waves, -(p.x - 0.05f)));
    });
    return s;
}

SpritePtr sparkle() {
    static SpritePtr s = SpriteArt::fromDistance("sparkle", [](vec2 p) {
        // `pow` gives NaN for a negative base with a power of 0.5, so the point is folded into the
        // positive quarter first.
        const vec2 q = glm::abs(p);
        // Not a true distance, but its sign is right: the shape reaches 0.90 along the axes and
        // only about 0.23 each way on the diagonals, hence the four thin points.
        return std::pow(q.x, 0.5f) + std::pow(q.y, 0.5f) - 0.95f;
    });
    return s;
}

SpritePtr gamepad() {
    static SpritePtr s = SpriteArt::fromDistance("gamepad", [](vec2 p) {
        const float body = std::min(sdf::box(p, {0.8f, 0.35f}, 0.3f),
                                    std::min(sdf::circle(p, {-0.55f, -0.25f}, 0.35f), sdf::circle(p, {0.55f, -0.25f}, 0.35f)));
        const float cross = std::min(sdf::box(p - vec2(-0.45f, 0.02f), {0.2f, 0.06f}, 0.0f), sdf::box(p - vec2(-0.45f, 0.02f), {0.06f, 0.2f}, 0.0f));
        const float buttons = std::min(sdf::circle(p, {0.4f, 0.1f}, 0.08f), sdf::circle(p, {0.58f, -0.06f}, 0.08f));
        // The cross and the two buttons are holes through the body.
        return std::max(body, -std::min(cross, buttons));
    });
    return s;
}

SpritePtr tilt() {
    static SpritePtr s = SpriteArt::fromDistance("tilt", [](vec2 p) {
        // Turning the point counter-clockwise draws the phone leaning 25 degrees clockwise. The
        // arcs use the unturned `p` and stay level.
        const vec2 q = turned(p, 25.0f);
        const float phone = std::abs(sdf::box(q, {0.36f, 0.7f}, 0.12f)) - 0.07f;
        const float screen = sdf::box(q - vec2(0, 0.04f), {0.22f, 0.48f}, 0.04f);
        // Parts of a circle round the phone, kept only where x is more than 0.55 from the middle.
        const float arrows = std::max(std::abs(sdf::circle(p, {0, 0}, 0.92f)) - 0.05f, 0.55f - std::abs(p.x));
        // The arcs are also cut off above y = 0.3; the phone and its screen aren't.
        return std::min({phone, screen, std::max(arrows, p.y - 0.3f)});
    });
    return s;
}

} // namespace vd::MenuIcons
