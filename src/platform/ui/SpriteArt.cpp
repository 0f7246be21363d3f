/*
 * Builds each icon as a formula evaluated per texel. Most describe a shape as a signed distance,
 * combining parts with min (union) and max (intersection), and fromDistance turns that into edge
 * coverage; the coin computes its own colours instead. Each icon function keeps its sprite in a
 * local static, so the first call makes it and later calls share it.
 */
#include "platform/ui/SpriteArt.h"

#include "platform/ui/SignedDistance.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace vd::SpriteArt {
namespace {

constexpr int kSize = 128; // texels per side

} // namespace

SpritePtr fromDistance(const char* name, const std::function<float(glm::vec2)>& signedDistance, Color inside) {
    auto texture = std::make_shared<Texture>(name, kSize, kSize, Texture::Filter::Linear, Texture::Wrap::Clamp);
    const float texel = 2.0f / kSize;
    // Captured by copy, since the texture keeps this function for use after fromDistance has
    // returned. v runs down and y up, so v = 0 becomes y = 1.
    texture->fillWhenUsed([signedDistance, inside, texel](float u, float v) {
        const glm::vec2 p(u * 2.0f - 1.0f, 1.0f - v * 2.0f);
        // Coverage is 0.5 on the edge and fades over 1.5 texels: with a texel of 2/128, it reaches
        // 1 or 0 about 0.012 either side. Only alpha fades; the colour stays the same outside the
        // shape, so linear filtering brings in no dark fringe.
        const float coverage = glm::clamp(0.5f - signedDistance(p) / (texel * 1.5f), 0.0f, 1.0f);
        return Color(glm::vec3(inside), inside.a * coverage);
    });
    return makeSprite(name, texture);
}

SpritePtr circle() {
    static SpritePtr s = fromDistance("circle", [](glm::vec2 p) { return sdf::circle(p, {0, 0}, 0.97f); });
    return s;
}

SpritePtr ring() {
    // The absolute value turns a circle's edge into a band, here from radius 0.79 to 0.97.
    static SpritePtr s = fromDistance("ring", [](glm::vec2 p) { return std::abs(sdf::circle(p, {0, 0}, 0.88f)) - 0.09f; });
    return s;
}

SpritePtr roundedBox() {
    static SpritePtr s = fromDistance("rounded box", [](glm::vec2 p) { return sdf::box(p, {0.98f, 0.98f}, 0.35f); });
    return s;
}

SpritePtr steeringWheel() {
    static SpritePtr s = fromDistance("steering wheel", [](glm::vec2 p) {
        float d = std::abs(sdf::circle(p, {0, 0}, 0.84f)) - 0.13f;              // rim
        d = std::min(d, sdf::circle(p, {0, 0}, 0.24f));                         // hub
        d = std::min(d, sdf::segment(p, {-0.8f, 0.05f}, {0.8f, 0.05f}, 0.08f)); // cross spoke
        d = std::min(d, sdf::segment(p, {0, 0}, {0, -0.8f}, 0.09f));            // lower spoke
        // Subtracting 0.02 thickens the capsule to radius 0.12, so the marker reaches in to y =
        // 0.6, past the rim's inner edge at 0.71.
        d = std::min(d, sdf::segment(p, {-0.12f, 0.72f}, {0.12f, 0.72f}, 0.1f) - 0.02f); // top marker
        return d;
    });
    return s;
}

SpritePtr arrow() {
    static SpritePtr s = fromDistance("arrow", [](glm::vec2 p) {
        // A triangle with its tip at y = 0.7 and its base at y = -0.05; the shaft reaches up to
        // 0.1, so the two overlap without a seam.
        const float head = std::max(std::abs(p.x) * 0.9f + p.y - 0.7f, -p.y - 0.05f);
        const float shaft = sdf::box(p - glm::vec2(0, -0.35f), {0.2f, 0.45f}, 0.05f);
        return std::min(head, shaft);
    });
    return s;
}

SpritePtr pause() {
    static SpritePtr s = fromDistance("pause", [](glm::vec2 p) {
        return std::min(sdf::box(p - glm::vec2(-0.33f, 0), {0.17f, 0.68f}, 0.06f), sdf::box(p - glm::vec2(0.33f, 0), {0.17f, 0.68f}, 0.06f));
    });
    return s;
}

SpritePtr camera() {
    static SpritePtr s = fromDistance("camera", [](glm::vec2 p) {
        const float body = sdf::box(p - glm::vec2(0, -0.08f), {0.85f, 0.55f}, 0.14f);
        const float top = sdf::box(p - glm::vec2(-0.2f, 0.5f), {0.3f, 0.15f}, 0.05f);
        const float hole = sdf::circle(p, {0, -0.08f}, 0.36f);
        const float lens = sdf::circle(p, {0, -0.08f}, 0.22f);
        // Order matters: the hole is cut from body and top first, then the lens is added inside
        // it, leaving a clear ring from radius 0.22 to 0.36.
        return std::min(std::max(std::min(body, top), -hole), lens);
    });
    return s;
}

SpritePtr check() {
    static SpritePtr s = fromDistance("check", [](glm::vec2 p) {
        // Both strokes share the point (-0.2, -0.5), so their round ends form the joint.
        return std::min(sdf::segment(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}, 0.14f), sdf::segment(p, {-0.2f, -0.5f}, {0.7f, 0.6f}, 0.14f));
    });
    return s;
}

SpritePtr coin() {
    static SpritePtr s = [] {
        auto texture = std::make_shared<Texture>("coin", kSize, kSize, Texture::Filter::Linear, Texture::Wrap::Clamp);
        texture->fillWhenUsed([](float u, float v) {
            const glm::vec2 p(u * 2.0f - 1.0f, 1.0f - v * 2.0f);
            const float r = glm::length(p);
            // Opaque up to radius 0.945, then fading to nothing at 0.97.
            const float alpha = glm::clamp((0.97f - r) * 40.0f, 0.0f, 1.0f);
            const bool rim = r > 0.78f;
            // Light comes from the upper left: the rim runs from 1.10 there to 0.60 opposite. The
            // face uses the reversed half strength, so it looks sunken. The tiny offset keeps
            // normalize from dividing by zero at the centre.
            const float light = 0.85f + 0.25f * glm::dot(glm::normalize(p + glm::vec2(1e-4f)), glm::vec2(-0.6f, 0.8f)) * (rim ? 1.0f : -0.5f);
            const bool mark = std::abs(p.x) < 0.12f && std::abs(p.y) < 0.45f; // the coin's bar
            const Color gold = mark ? rgb(0xE0A526) : rim ? rgb(0xF7C948) : rgb(0xF2B630);
            return Color(glm::vec3(gold) * light, alpha);
        });
        return makeSprite("coin", texture);
    }();
    return s;
}

SpritePtr heart() {
    static SpritePtr s = fromDistance("heart", [](glm::vec2 p) {
        // Mirroring x lets one lobe and one slanted side describe both halves.
        p.x = std::abs(p.x);
        p.y += 0.1f;
        const float lobes = sdf::circle(p, {0.4f, 0.3f}, 0.45f);
        // The slanted side narrows downwards and is cut off at y = -0.85, which is -0.95 in the
        // sprite after the shift above.
        const float point = std::max(p.x * 0.8f - p.y * 0.55f - 0.5f, -p.y - 0.85f);
        return std::min(lobes, std::max(point, p.y - 0.4f));
    });
    return s;
}

} // namespace vd::SpriteArt
