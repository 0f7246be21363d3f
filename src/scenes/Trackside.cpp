/*
 * Plans the dressing along a course as a flat list of items, then turns the spectators among them
 * into scene objects. `planTrackside` runs the fence, gate and bend passes in turn, each appending
 * to one vector. Every candidate spot is put at the land's height and tested with the site's
 * `clearance`, fences and barriers with `crowded` too, and one that fails is dropped rather than
 * moved, except that a barrier may try further out. `placeSpectators` takes the finished list and
 * passes over the other kinds.
 */
#include "scenes/Trackside.h"

#include "ambience/ArtShapes.h"
#include "ambience/LayerCullingScript.h"
#include "ambience/Rotator.h"
#include "ambience/SceneryArt.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/TracksideArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd {
namespace {

using Kind = DressingItem::Kind;

constexpr float kFenceOffset = 4.5f; // m out from a path's edge
constexpr float kSharpBend = 35.0f;  // degrees of turn at a waypoint that earns a barrier

// Yaw is in degrees about the vertical: at 0, ahead is +z and right is +x; at 90, ahead is +x and
// right is -z.
glm::vec3 rightOf(float yaw) { return {std::cos(glm::radians(yaw)), 0.0f, -std::sin(glm::radians(yaw))}; }
glm::vec3 aheadOf(float yaw) { return {std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))}; }
// The inverse of `aheadOf`, ignoring height: (1, 0, 0) gives 90.
float yawAlong(glm::vec3 d) { return glm::degrees(std::atan2(d.x, d.z)); }

// Lines both long sides of each ground piece that isn't open land with whole fence lengths.
void fences(const TracksideSite& site, std::vector<DressingItem>& out) {
    for (const TrackPiece& piece : site.level.track) {
        if (piece.kind != TrackPiece::Kind::Ground || isOpenLand(piece)) continue;
        const bool alongZ = piece.size.z >= piece.size.x;
        // A piece longer in x runs along its own right. `across` is then minus ahead, which keeps
        // the two directions turned the same way round as right and ahead, so the choice of end
        // further down holds for both cases.
        const glm::vec3 along = alongZ ? aheadOf(piece.yaw) : rightOf(piece.yaw), across = alongZ ? rightOf(piece.yaw) : -aheadOf(piece.yaw);
        const float length = alongZ ? piece.size.z : piece.size.x, width = alongZ ? piece.size.x : piece.size.z;
        for (float side : {-1.0f, 1.0f}) {
            // Its rails face the course; its own x then runs along the path one way on this side,
            // the other way on the other.
            const float fenceYaw = yawAlong(-side * across);
            // Only whole lengths fit: a 10 m path takes them at -5, -2 and 1, and its last metre
            // stays bare. A path under 3 m gets none.
            for (float t = -0.5f * length; t + TracksideArt::kFenceLength <= 0.5f * length; t += TracksideArt::kFenceLength) {
                glm::vec3 from = piece.position + across * (side * (0.5f * width + kFenceOffset)) + along * t;
                from.y = site.land;
                const glm::vec3 to = from + along * TracksideArt::kFenceLength;
                // A length is dropped if either end is too near something, which leaves a gap in
                // the row.
                if (site.clearance(from) < kFenceClearance || site.clearance(to) < kFenceClearance || site.crowded(from) || site.crowded(to)) continue;
                // The mesh starts at its origin and runs along its own +x. Facing the path from
                // the positive side, that is the way `along` points, so it starts at `from`; on
                // the other side it points back, so it starts at `to`.
                out.push_back({Kind::Fence, side > 0.0f ? from : to, fenceYaw, 1.0f, 0});
            }
        }
    }
}

// Flags and a crowd either side of a gate.
void gateCrowd(const TracksideSite& site, const LevelCheckpoint& gate, int seed, std::vector<DressingItem>& out) {
    // The gate may stand on a raised piece, but its crowd stands on the open land.
    const glm::vec3 centre(gate.at.position.x, site.land, gate.at.position.z);
    const glm::vec3 right = rightOf(gate.at.yaw), ahead = aheadOf(gate.at.yaw);
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-2.0f, 2.0f}) {
            const glm::vec3 p = centre + right * (side * (0.5f * gate.width + 2.5f)) + ahead * along;
            // The flag's cloth hangs towards its own +x, so the left side is turned by 180 to
            // stream away from the gate too. `seed` moves on only when an item is placed, so the
            // later variants depend on which spots were free.
            if (site.clearance(p) >= kCrowdClearance) out.push_back({Kind::Flag, p, gate.at.yaw + (side < 0 ? 180.0f : 0.0f), 1.0f, seed++});
        }
        // Five places a side, 2 m apart from 4 m before the gate to 4 m past it, with the hash
        // making the row uneven.
        for (int k = 0; k < 5; ++k) {
            const glm::vec3 p = centre + right * (side * (0.5f * gate.width + 5.0f + 0.8f * SceneryArt::hash(k, seed, 3))) +
                                ahead * (-4.0f + 2.0f * static_cast<float>(k));
            if (site.clearance(p) < kCrowdClearance) continue;
            // The point looked at is level with the spectator on the gate's centre line, so each
            // faces straight across the course.
            out.push_back({Kind::Spectator, p, yawAlong(centre + ahead * (-4.0f + 2.0f * static_cast<float>(k)) - p), 1.0f, seed++});
        }
    }
}

// Puts at most one barrier at each sharp waypoint of the first route. The first and last waypoints
// have no turn to measure.
void bendBarriers(const TracksideSite& site, std::vector<DressingItem>& out) {
    if (site.level.routes.empty()) return;
    const std::vector<glm::vec3>& w = site.level.routes.front().waypoints;
    for (std::size_t i = 1; i + 1 < w.size(); ++i) {
        glm::vec3 in = w[i] - w[i - 1], next = w[i + 1] - w[i];
        // Flattened, so that a climb or a drop doesn't count as a turn.
        in.y = next.y = 0.0f;
        // This also keeps a zero-length leg, from a repeated waypoint, out of `normalize`.
        if (glm::length(in) < 1.0f || glm::length(next) < 1.0f) continue;
        in = glm::normalize(in), next = glm::normalize(next);
        // Rounding can take the dot product just past 1, where `acos` gives NaN, hence the clamp.
        // Bends that pass turn by 35 degrees or more, so `in - next` below can't be zero.
        if (glm::degrees(std::acos(std::clamp(glm::dot(in, next), -1.0f, 1.0f))) < kSharpBend) continue;
        // The outside of the bend is where a rider running wide would go.
        const glm::vec3 outward = glm::normalize(in - next);
        // Tries 9, 10.5, 12, 13.5 and 15 m out and keeps the first free spot; a bend with none
        // goes without.
        for (float d = 9.0f; d <= 15.0f; d += 1.5f) {
            glm::vec3 p = w[i] + outward * d;
            p.y = site.land;
            if (site.clearance(p) < kFenceClearance || site.crowded(p)) continue;
            out.push_back({Kind::BendBarrier, p, yawAlong(-outward), 1.0f, static_cast<int>(i)});
            break;
        }
    }
}

} // namespace

std::vector<DressingItem> planTrackside(const TracksideSite& site) {
    std::vector<DressingItem> out;
    fences(site, out);
    const std::vector<LevelCheckpoint>& gates = site.level.checkpoints;
    if (!gates.empty()) gateCrowd(site, gates.front(), 1, out);
    // A gate places at most 14 items, so the start's numbers (1 to 14) and the finish's (from 20)
    // never meet.
    if (gates.size() > 1 && !site.level.laps) gateCrowd(site, gates.back(), 20, out); // a lap race finishes on its start line
    bendBarriers(site, out);
    return out;
}

void placeSpectators(const std::vector<DressingItem>& trackside, Transform& parent) {
    std::array<MeshPtr, 5> looks; // a few figures, shared by the crowd
    for (const DressingItem& item : trackside) {
        if (item.kind != Kind::Spectator) continue;
        GameObject& spot = createGameObject("Spectator", &parent);
        spot.transform().setPosition(item.position);
        spot.transform().setEulerAngles({0.0f, item.yaw, 0.0f});
        // The outer object holds the place and the facing, the child the mesh and the sway, so the
        // `Rotator` doesn't work on the transform that holds the yaw.
        GameObject& figure = createGameObject("figure", &spot.transform());
        figure.setLayer(LayerCullingScript::kNearSceneryLayer);
        // The first spectator to use a slot decides its look: variant 8 reuses the mesh made for
        // variant 3, though its own skin colour would differ.
        MeshPtr& look = looks[static_cast<std::size_t>(item.variant) % looks.size()];
        if (!look) look = TracksideArt::spectator(item.variant);
        figure.addComponent<MeshRenderer>(look, SceneryArt::paint());
        // Each sways at its own pace, as a crowd does.
        auto& sway = figure.addComponent<Rotator>();
        sway._Angle = 7.0f;
        // Hashed from the variant, so the pace and the starting point are the same on each build.
        sway._Period = 0.12f + 0.08f * SceneryArt::hash(item.variant, 7, 11);
        sway._Time = 10.0f * SceneryArt::hash(item.variant, 5, 13);
    }
}

} // namespace vd
