#include "scenes/StuntPieces.h"

#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vd {
namespace {

using Kind = TrackPiece::Kind;

constexpr int kArcSegments = 10;
constexpr float kTabletopTakeOff = 2.8f; // × lip height: the take-off's length (a lip of 39 degrees)
constexpr float kTabletopLanding = 3.6f; // × lip height: the landing's length (15.5 degrees down)
constexpr float kShortestDeck = 1.0f;    // m of a tabletop's deck
constexpr float kKickerSteepest = 1.5f;  // × lip height: a kicker's shortest length (a lip of 67 degrees)
constexpr float kQuarterDeck = 0.5f;     // m of a quarter-pipe's deck at least
constexpr float kFlipLip = 2.0f;         // m: a lower tabletop flies too short for a back flip to come round

// A circular take-off from the ground at z0, tangent to it, up to `height` over `length`.
void arc(std::vector<glm::vec2>& out, float z0, float length, float height) {
    const float radius = (length * length + height * height) / (2.0f * height);
    const float steepest = std::asin(std::min(length / radius, 1.0f));
    for (int i = 0; i <= kArcSegments; ++i) {
        const float a = steepest * static_cast<float>(i) / kArcSegments;
        out.push_back({z0 + radius * std::sin(a), radius * (1.0f - std::cos(a))});
    }
}

// The surface along local z of the pieces that are the same all across: (z, height) points.
std::vector<glm::vec2> profile(Kind kind, glm::vec3 size) {
    const float h = size.y, front = -0.5f * size.z, back = 0.5f * size.z;
    std::vector<glm::vec2> out;
    switch (kind) {
    case Kind::Kicker: arc(out, front, size.z, h); break;
    case Kind::Tabletop:
        arc(out, front, kTabletopTakeOff * h, h);
        out.push_back({back - kTabletopLanding * h, h});
        out.push_back({back, 0.0f});
        break;
    case Kind::QuarterPipe:
        arc(out, front, h, h);
        out.push_back({back, h});
        break;
    default: break;
    }
    return out;
}

// The hip's two faces: the take-off rising towards +z, the landing falling towards +x.
float hipHeight(glm::vec3 size, glm::vec2 local) {
    const float takeOff = (local.y / size.z + 0.5f) * size.y;
    const float landing = (0.5f - local.x / size.x) * size.y;
    return std::min(takeOff, landing);
}

void addQuad(TriangleMesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const auto area = [](glm::vec3 p, glm::vec3 q, glm::vec3 r) { return glm::length(glm::cross(q - p, r - p)); };
    for (const auto& t : {std::array<glm::vec3, 3>{a, b, c}, std::array<glm::vec3, 3>{a, c, d}}) {
        if (area(t[0], t[1], t[2]) < 1e-6f) continue; // a side of a vertical stretch has none
        for (glm::vec3 v : t) {
            m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
            m.vertices.push_back(v);
        }
    }
}

} // namespace

bool isStuntPiece(Kind kind) { return kind == Kind::Kicker || kind == Kind::Tabletop || kind == Kind::Hip || kind == Kind::QuarterPipe; }

std::string stuntPieceSizeProblem(Kind kind, glm::vec3 size) {
    if (size.y < StuntPieceLimits::kLowestLip || size.y > StuntPieceLimits::kHighestLip) return "a stunt piece's lip is 1 to 2.5 m high";
    const float h = size.y;
    switch (kind) {
    case Kind::Kicker:
        if (size.z < kKickerSteepest * h) return "a kicker is at least 1.5 times as long as its lip is high";
        break;
    case Kind::Tabletop:
        if (size.z < (kTabletopTakeOff + kTabletopLanding) * h + kShortestDeck)
            return "a tabletop is at least 6.4 times as long as its lip is high, and 1 m for its deck";
        break;
    case Kind::QuarterPipe:
        if (size.z < h + kQuarterDeck) return "a quarter-pipe is at least its height and 0.5 m for its deck long";
        break;
    default: break;
    }
    return "";
}

std::shared_ptr<TriangleMesh> stuntPieceTriangles(Kind kind, glm::vec3 size) {
    auto m = std::make_shared<TriangleMesh>();
    const float hx = 0.5f * size.x, hz = 0.5f * size.z;
    if (kind == Kind::Hip) {
        const glm::vec3 a{-hx, 0, -hz}, b{hx, 0, -hz}, c{hx, 0, hz}, d{-hx, size.y, hz}, e{-hx, 0, hz};
        addQuad(*m, a, d, b, b);  // the take-off face
        addQuad(*m, b, d, c, c);  // the landing face
        addQuad(*m, a, e, d, d);  // the sides under the crest's high end
        addQuad(*m, e, c, d, d);
        return m;
    }
    const std::vector<glm::vec2> p = profile(kind, size);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const glm::vec2 u = p[i], v = p[i + 1];
        addQuad(*m, {-hx, u.y, u.x}, {-hx, v.y, v.x}, {hx, v.y, v.x}, {hx, u.y, u.x}); // the riding surface
        addQuad(*m, {-hx, 0, u.x}, {-hx, 0, v.x}, {-hx, v.y, v.x}, {-hx, u.y, u.x});   // its sides, down to the ground
        addQuad(*m, {hx, 0, u.x}, {hx, u.y, u.x}, {hx, v.y, v.x}, {hx, 0, v.x});
    }
    if (const glm::vec2 end = p.back(); end.y > 0.0f) addQuad(*m, {-hx, 0, end.x}, {hx, 0, end.x}, {hx, end.y, end.x}, {-hx, end.y, end.x});
    return m;
}

std::optional<float> stuntPieceHeight(Kind kind, glm::vec3 size, glm::vec2 local) {
    if (std::abs(local.x) > 0.5f * size.x || std::abs(local.y) > 0.5f * size.z) return std::nullopt;
    if (kind == Kind::Hip) return hipHeight(size, local);
    const std::vector<glm::vec2> p = profile(kind, size);
    float top = 0.0f;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const glm::vec2 u = p[i], v = p[i + 1];
        if (local.y < u.x || local.y > v.x) continue;
        const float t = v.x > u.x ? (local.y - u.x) / (v.x - u.x) : 1.0f; // a vertical stretch: its top
        top = std::max(top, u.y + (v.y - u.y) * t);
    }
    return top;
}

std::optional<float> stuntPieceLip(Kind kind, glm::vec3 size) {
    if (kind == Kind::Tabletop && size.y >= kFlipLip) return -0.5f * size.z + kTabletopTakeOff * size.y;
    return std::nullopt;
}

MeshPtr stuntPieceArt(Kind kind, glm::vec3 size) {
    // Dirt jumps in packed earth, park pieces in planks; the faces shaded by how they face.
    const bool wood = kind == Kind::Hip || kind == Kind::QuarterPipe;
    const Color top = wood ? rgb(0xC8934F) : rgb(0x9C6B3E), stripe = wood ? rgb(0xB68040) : rgb(0x8E6036),
                side = wood ? rgb(0x8A5A2E) : rgb(0x6E4A2A);
    const std::shared_ptr<TriangleMesh> shape = stuntPieceTriangles(kind, size);
    MeshBuilder b;
    for (std::size_t i = 0; i + 2 < shape->indices.size(); i += 3) {
        const glm::vec3 a = shape->vertices[shape->indices[i]], c = shape->vertices[shape->indices[i + 1]],
                        d = shape->vertices[shape->indices[i + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(c - a, d - a));
        const bool band = static_cast<int>(std::floor((a.z + c.z + d.z) / 3.0f / 0.6f)) % 2 != 0; // planks or ruts 0.6 m apart
        b.setColor(std::abs(n.x) > 0.5f || n.z > 0.5f ? side : band ? stripe : top);
        b.triangle(a + n * 0.01f, c + n * 0.01f, d + n * 0.01f);
    }
    if (kind == Kind::QuarterPipe) // the coping along the lip
        b.setColor(rgb(0xB8BEC6)).cylinder({-0.5f * size.x, size.y, -0.5f * size.z + size.y}, {0.5f * size.x, size.y, -0.5f * size.z + size.y}, 0.05f, 8);
    return b.build("stunt piece");
}

} // namespace vd
