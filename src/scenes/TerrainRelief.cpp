#include "scenes/TerrainRelief.h"

#include "ambience/ArtShapes.h"
#include "ambience/SceneryArt.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kSunk = -0.3f;      // m: flat land sinks under the ground, so the two never fight for a pixel
constexpr int kChunkCells = 16;     // grid cells a side of each drawn square (96 m)
constexpr float kEdgeFade = 40.0f;  // m at the relief's outer edge over which it sinks to flat

// How a world's land lies: a bank height and hill height (m), the hills' spacing (m), their
// steps (m, 0 for smooth: the canyon's mesas come in terraces), and its rock and high ground.
struct ReliefShape {
    float bank, hills, wavelength, terrace;
    Color rock, high;
    float highFrom; // m up where the high ground's colour takes over
};

const ReliefShape& shapeOf(World world) {
    static const ReliefShape valley{1.4f, 14.0f, 95.0f, 0.0f, rgb(0x7D8472), rgb(0x6E9A48), 10.0f};
    static const ReliefShape canyon{1.8f, 20.0f, 80.0f, 5.0f, rgb(0xA4553A), rgb(0xC27A4E), 12.0f};
    static const ReliefShape frost{1.6f, 24.0f, 100.0f, 0.0f, rgb(0x7C818A), rgb(0xF4F8FC), 9.0f};
    static const ReliefShape toy{1.0f, 9.0f, 70.0f, 0.0f, rgb(0x7FCF6A), rgb(0xA6E07C), 6.0f};
    switch (world) {
    case World::Canyon: return canyon;
    case World::Frost: return frost;
    case World::Toy: return toy;
    case World::Valley: break;
    }
    return valley;
}

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Grid points this near the course stay sunk: then every cell that reaches within kFlatMargin of
// it has all four corners sunk, and its surface with them.
constexpr float kSunkWithin = kFlatMargin + 1.4143f * TerrainRelief::kCell;

// Raw height at a point `clear` m from the course and `edge` m inside the relief's border.
float shapeHeight(const ReliefShape& s, glm::vec2 p, float clear, float edge, int seed) {
    if (clear <= kSunkWithin) return kSunk;
    const float n = SceneryArt::noise(p.x / s.wavelength, p.y / s.wavelength, seed) * 0.7f +
                    SceneryArt::noise(p.x / (s.wavelength * 0.4f), p.y / (s.wavelength * 0.4f), seed + 1) * 0.3f;
    // A bank rises over the first 8 m past the margin; the hills come up over the next 30 m, so
    // a hill that meets the course is cut off steeply: a cutting.
    float h = s.bank * smooth(kSunkWithin, kSunkWithin + 8.0f, clear) * (0.6f + 0.4f * n);
    float hill = s.hills * smooth(0.35f, 0.85f, n) * smooth(kSunkWithin + 4.0f, kSunkWithin + 30.0f, clear);
    if (s.terrace > 0.0f) hill = s.terrace * (std::floor(hill / s.terrace) + smooth(0.7f, 1.0f, std::fmod(hill, s.terrace) / s.terrace));
    h = std::max(h, hill);
    return kSunk + (h - kSunk) * smooth(0.0f, kEdgeFade, edge);
}

Color shade(const ReliefShape& s, const EnvironmentLook& look, float height, float steepness, float mottle) {
    Color c = glm::mix(look.grass.base, look.grass.varied, mottle);
    c = glm::mix(c, s.high, smooth(s.highFrom, s.highFrom + 4.0f, height));
    return glm::mix(c, s.rock, smooth(0.45f, 0.8f, steepness));
}

} // namespace

TerrainRelief::TerrainRelief(World world, int seed, glm::vec2 min, glm::vec2 max, const std::function<float(glm::vec2)>& clearance)
    : world_(world), origin_(min - glm::vec2(kReliefReach)) {
    const glm::vec2 size = max - min + glm::vec2(2.0f * kReliefReach);
    columns_ = std::max(1, static_cast<int>(std::ceil(size.x / kCell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(size.y / kCell)));
    heights_.resize(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)));
    const ReliefShape& s = shapeOf(world);
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= columns_; ++i) {
            const glm::vec2 p = origin_ + glm::vec2(static_cast<float>(i), static_cast<float>(j)) * kCell;
            const float edge = std::min(std::min(p.x - origin_.x, origin_.x + size.x - p.x), std::min(p.y - origin_.y, origin_.y + size.y - p.y));
            heights_[static_cast<std::size_t>(j * (columns_ + 1) + i)] = shapeHeight(s, p, clearance(p), edge, seed);
        }
}

float TerrainRelief::heightAt(glm::vec2 p) const {
    const glm::vec2 g = (p - origin_) / kCell;
    const int i = std::clamp(static_cast<int>(std::floor(g.x)), 0, columns_ - 1), j = std::clamp(static_cast<int>(std::floor(g.y)), 0, rows_ - 1);
    const float fx = std::clamp(g.x - static_cast<float>(i), 0.0f, 1.0f), fz = std::clamp(g.y - static_cast<float>(j), 0.0f, 1.0f);
    const float h = glm::mix(glm::mix(at(i, j), at(i + 1, j), fx), glm::mix(at(i, j + 1), at(i + 1, j + 1), fx), fz);
    return std::max(h, 0.0f);
}

void TerrainRelief::draw(const EnvironmentLook& look, float base, Transform& parent) const {
    const ReliefShape& s = shapeOf(world_);
    const auto point = [&](int i, int j) {
        return glm::vec3(origin_.x + static_cast<float>(i) * kCell, base + at(i, j), origin_.y + static_cast<float>(j) * kCell);
    };
    for (int cj = 0; cj < rows_; cj += kChunkCells)
        for (int ci = 0; ci < columns_; ci += kChunkCells) {
            MeshBuilder b;
            for (int j = cj; j < std::min(cj + kChunkCells, rows_); ++j)
                for (int i = ci; i < std::min(ci + kChunkCells, columns_); ++i) {
                    // Cells wholly under the ground stay undrawn: the level's own ground shows there.
                    if (std::max({at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)}) <= 0.01f) continue;
                    const glm::vec3 a = point(i, j), bx = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
                    // Each triangle its own flat colour, from its height, slope and a mottle.
                    const auto face = [&](glm::vec3 p, glm::vec3 q, glm::vec3 r, int k) {
                        const glm::vec3 n = glm::normalize(glm::cross(q - p, r - p));
                        const float height = (p.y + q.y + r.y) / 3.0f - base;
                        b.setColor(shade(s, look, height, 1.0f - std::abs(n.y), SceneryArt::hash(i, j, k)));
                        b.triangle(p, q, r);
                    };
                    face(a, d, c, 1);
                    face(a, c, bx, 2);
                }
            if (b.empty()) continue;
            GameObject& chunk = SceneryArt::place("Relief", b.build("relief"), SceneryArt::paint(), {0, 0, 0}, 0.0f, 1.0f, &parent);
            chunk.getComponent<MeshRenderer>()->castShadows = false; // the sun stands high: the hills' own shadows would cost a pass over every one
        }
}

} // namespace vd
