/*
 * Turns a level's own data into the land round its course, first as a plan, then as objects. A
 * Site sorts the track into open land and riding pieces and answers the distance tests; scatter,
 * horizon and rivers use it to fill one DressingPlan. dressLevel builds the solid outer ground
 * from that plan and, in a drawn scene, lifts the items onto the relief and merges most of them
 * into large meshes. Choices here come from hash and a seed made of the level's file name and the
 * world.
 */
#include "scenes/EnvironmentDressing.h"

#include "ambience/ArtShapes.h"
#include "ambience/EnvironmentArt.h"
#include "ambience/LayerCullingScript.h"
#include "ambience/SceneryArt.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelBuilder.h"
#include "scenes/TerrainRelief.h"
#include "scenes/Trackside.h"
#include "scenes/TracksideArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <glm/gtc/matrix_transform.hpp>

namespace vd {
namespace {

using SceneryArt::hash;
using Kind = DressingItem::Kind;

constexpr float kBaseSize = 30.0f;      // m: ground pieces this wide both ways are the open land
constexpr float kScatterSpacing = 17.0f; // m between scatter candidates
constexpr float kHorizon = 650.0f;      // m the outer ground reaches beyond the level
constexpr float kChunk = 64.0f;         // m: scenery is merged into squares this size
constexpr float kDetailDistance = 45.0f; // m: farther chunks draw their simple trees only
constexpr float kCameraView = 45.0f;      // m of a level camera's view kept open
constexpr float kCameraClearance = 7.0f;  // m either side of it

// The level axes of something turned by `yaw` degrees, matching the turn placed() gives a mesh: at
// yaw 0 ahead is +z, at yaw 90 it is +x and right is -z.
glm::vec3 rightOf(float yaw) { return {std::cos(glm::radians(yaw)), 0.0f, -std::sin(glm::radians(yaw))}; }
glm::vec3 aheadOf(float yaw) { return {std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))}; }

// Distance in the ground plane from `p` to an upright box of half extents `half` (x, z).
float distanceTo(glm::vec3 p, glm::vec3 centre, glm::vec2 half, float yaw) {
    // Measured along the box's own axes, which are level, so height has no say and a point over
    // the box gets 0. With half extents 5 and 10, a point 8 to the right and 14 ahead leaves 3 and
    // 4, so 5.
    const glm::vec3 d = p - centre;
    const float x = std::max(std::abs(glm::dot(d, rightOf(yaw))) - half.x, 0.0f);
    const float z = std::max(std::abs(glm::dot(d, aheadOf(yaw))) - half.y, 0.0f);
    return std::sqrt(x * x + z * z);
}

// Ground and Bridge pieces carry their position at the top surface, the other kinds at the bottom,
// so only those add their height.
float pieceTop(const TrackPiece& p) {
    return p.kind == TrackPiece::Kind::Ground || p.kind == TrackPiece::Kind::Bridge ? p.position.y : p.position.y + p.size.y;
}

// Sorts a level into land to dress and course to keep clear of. It holds pointers into the level's
// track, so the level must outlive it unchanged. min and max bound the land, with world z in their
// y.
struct Site {
    const LevelData& level;
    std::vector<const TrackPiece*> land, riding;
    float landTop = 0.0f;
    glm::vec2 min{0.0f}, max{0.0f};

    explicit Site(const LevelData& l) : level(l) {
        // The open land is the large ground at the height of the largest piece (river beds lie lower).
        const TrackPiece* largest = nullptr;
        for (const TrackPiece& p : l.track)
            if (isOpenLand(p) && (!largest || p.size.x * p.size.z > largest->size.x * largest->size.z)) largest = &p;
        if (largest) landTop = pieceTop(*largest);
        bool first = true;
        for (const TrackPiece& p : l.track) {
            if (!isOpenLand(p)) {
                riding.push_back(&p);
                continue;
            }
            // Open ground at another height goes in neither list: it offers no place for scenery,
            // and clearance() does not measure to it.
            if (std::abs(pieceTop(p) - landTop) > 0.5f) continue;
            land.push_back(&p);
            for (float sx : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    const glm::vec3 corner = p.position + rightOf(p.yaw) * (sx * p.size.x) + aheadOf(p.yaw) * (sz * p.size.z);
                    const glm::vec2 c(corner.x, corner.z);
                    // The first corner replaces the starting zeros; otherwise land from x = 100 to
                    // 300 would get a box reaching back to 0.
                    min = first ? c : glm::min(min, c);
                    max = first ? c : glm::max(max, c);
                    first = false;
                }
        }
    }

    bool onLand(glm::vec3 p, float inset) const {
        // Each piece is tested alone, so a point within `inset` of a seam between two pieces
        // counts as off the land. A 100 m wide piece with an inset of 2 takes points less than 48
        // m from its middle.
        return std::any_of(land.begin(), land.end(), [&](const TrackPiece* g) {
            const glm::vec3 d = p - g->position;
            return std::abs(glm::dot(d, rightOf(g->yaw))) < g->size.x * 0.5f - inset && std::abs(glm::dot(d, aheadOf(g->yaw))) < g->size.z * 0.5f - inset;
        });
    }

    // How far `p` is from the nearest piece of the course or river.
    float clearance(glm::vec3 p) const {
        float nearest = 1e9f;
        for (const TrackPiece* r : riding) nearest = std::min(nearest, distanceTo(p, r->position, {r->size.x * 0.5f, r->size.z * 0.5f}, r->yaw));
        // A fall zone counts as 2 m farther than its edge, so a tree asking for 7 m may stand 5 m
        // from it. Inside a zone the result is at most 2, still below kSmallClearance, which keeps
        // scattered things out.
        for (const LevelBox& f : level.fallZones) nearest = std::min(nearest, distanceTo(p, f.position, {f.size.x * 0.5f, f.size.z * 0.5f}, f.yaw) + 2.0f);
        return nearest;
    }

    // How far `p` is from what the relief must leave flat: the course and its rivers, and the
    // level's cameras, props and animated things, which stand on the flat land.
    float flatClearance(glm::vec2 p) const {
        float nearest = clearance({p.x, landTop, p.y});
        const auto spot = [&](glm::vec3 m, float radius) { nearest = std::min(nearest, glm::length(p - glm::vec2(m.x, m.z)) - radius); };
        if (level.storyCamera) spot(level.storyCamera->position, 6.0f);
        for (const LevelCamera& c : level.cameras) spot(c.position, 6.0f);
        for (const LevelProp& prop : level.props) spot(prop.at.position, 4.0f);
        for (const LevelAnimated& a : level.animated) spot(a.at.position, 8.0f);
        for (const LevelPlacement& h : level.hazards) spot(h.position, 4.0f);
        return nearest;
    }

    // Whether `p` is too near a marker (gates, starts, coins, kits, waypoints) or a prop.
    bool crowded(glm::vec3 p) const {
        const auto near = [&](glm::vec3 m, float radius) { return glm::length(glm::vec2(p.x - m.x, p.z - m.z)) < radius; };
        bool found = near(level.start.position, kMarkerClearance);
        for (const LevelCheckpoint& c : level.checkpoints) found = found || near(c.at.position, kMarkerClearance);
        for (const glm::vec3& c : level.coins) found = found || near(c, kMarkerClearance);
        for (const LevelHealthKit& k : level.healthKits) found = found || near(k.position, kMarkerClearance);
        for (const LevelAiRider& a : level.aiRiders) found = found || near(a.start.position, kMarkerClearance);
        for (const LevelRoute& route : level.routes)
            for (const glm::vec3& w : route.waypoints) found = found || near(w, kMarkerClearance);
        for (const LevelProp& prop : level.props) found = found || near(prop.at.position, 3.0f);
        // Nothing grows in front of a level camera: the first stretch of its view stays open.
        std::vector<const LevelCamera*> cameras;
        if (level.storyCamera) cameras.push_back(&*level.storyCamera);
        for (const LevelCamera& c : level.cameras) cameras.push_back(&c);
        for (const LevelCamera* c : cameras) {
            const glm::vec2 from(c->position.x, c->position.z), to(c->lookAt.x, c->lookAt.z);
            const glm::vec2 along = to - from;
            const float length = glm::length(along);
            const glm::vec2 q(p.x, p.z);
            // t is the nearest point of the camera's line of sight, as a share of the way to
            // lookAt, and stops after kCameraView: with lookAt 90 m off it ends at 0.5, with 30 m
            // it can reach 1. A camera looking at its own position would divide by zero, so t = 0
            // leaves a circle round it.
            const float t = length > 0.0f ? std::clamp(glm::dot(q - from, along) / (length * length), 0.0f, std::min(1.0f, kCameraView / length)) : 0.0f;
            found = found || glm::length(q - (from + along * t)) < kCameraClearance;
        }
        return found;
    }
};

void scatter(const Site& site, DressingPlan& plan, int seed) {
    std::vector<std::pair<glm::vec3, float>> landmarkSites;
    // Rounded down, but the loops include the last index, so the part cell at the far edge is
    // tried too: 100 m gives nx = 5 and six columns. Spots past the edge fail onLand().
    const int nx = static_cast<int>((site.max.x - site.min.x) / kScatterSpacing), nz = static_cast<int>((site.max.y - site.min.y) / kScatterSpacing);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= nz; ++j) {
            // For a hash from 0 to 1 the spot lies between 0.2 and 0.8 of its cell, so spots in
            // neighbouring cells stay at least 6.8 m apart.
            const glm::vec3 p(site.min.x + (static_cast<float>(i) + 0.2f + 0.6f * hash(i, j, seed)) * kScatterSpacing, site.landTop,
                              site.min.y + (static_cast<float>(j) + 0.2f + 0.6f * hash(j, i, seed + 1)) * kScatterSpacing);
            if (!site.onLand(p, 2.0f) || site.crowded(p)) continue;
            const float clear = site.clearance(p);
            // Noted before the kind is drawn, so the same spot may also get a tree; the erase at
            // the end removes it if a landmark is built.
            if (clear >= kLandmarkClearance) landmarkSites.push_back({p, clear});
            const float roll = hash(i, j, seed + 2);
            // One evenly spread draw gives half trees, 18% bushes, 14% rocks and 8% trinkets;
            // Backdrop only marks the tenth left empty.
            const Kind kind = roll < 0.5f ? Kind::Tree : roll < 0.68f ? Kind::Bush : roll < 0.82f ? Kind::Rock : roll < 0.9f ? Kind::Trinket : Kind::Backdrop;
            if (kind == Kind::Backdrop) continue; // an empty spot
            if (clear < (kind == Kind::Tree ? kTreeClearance : kSmallClearance)) continue;
            plan.items.push_back({kind, p, 360.0f * hash(i, j, seed + 3), 0.85f + 0.4f * hash(i, j, seed + 4), i * 31 + j});
        }
    // Two landmarks at the clearest sites, well apart; the trees and rocks round them move away.
    std::sort(landmarkSites.begin(), landmarkSites.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<glm::vec3> built;
    for (const auto& [p, clear] : landmarkSites) {
        if (built.size() == 2) break;
        if (std::any_of(built.begin(), built.end(), [&](glm::vec3 b) { return glm::length(b - p) < 80.0f; })) continue;
        built.push_back(p);
        const glm::vec2 centre = 0.5f * (site.min + site.max);
        // atan2 takes x before z to match aheadOf(): a centre straight along +x gives 90 degrees,
        // one along +z gives 0.
        const float facing = glm::degrees(std::atan2(centre.x - p.x, centre.y - p.z)); // the door towards the course
        plan.items.push_back({Kind::Landmark, p, facing, 1.0f, static_cast<int>(built.size()) + seed});
    }
    std::erase_if(plan.items, [&](const DressingItem& item) {
        return item.kind != Kind::Landmark && std::any_of(built.begin(), built.end(), [&](glm::vec3 b) { return glm::length(b - item.position) < 13.0f; });
    });
}

void horizon(const Site& site, DressingPlan& plan, int seed) {
    const glm::vec2 lo = site.min, hi = site.max;
    const float y = site.landTop;
    const auto slab = [&](glm::vec2 a, glm::vec2 b) {
        const glm::vec2 c = 0.5f * (a + b), s = b - a;
        plan.outerGround.push_back({TrackPiece::Kind::Ground, {c.x, y, c.y}, {s.x, 1.0f, s.y}, 0.0f, "grass"});
    };
    // The first two slabs take the corners and the others fill the gap between them, so the four
    // meet without overlapping. For land from 0 to 200 both ways, the first spans x -650 to 0 and
    // z -650 to 850.
    slab({lo.x - kHorizon, lo.y - kHorizon}, {lo.x, hi.y + kHorizon});
    slab({hi.x, lo.y - kHorizon}, {hi.x + kHorizon, hi.y + kHorizon});
    slab({lo.x, lo.y - kHorizon}, {hi.x, lo.y});
    slab({lo.x, hi.y}, {hi.x, hi.y + kHorizon});
    // Woods along the level's edge, and the skyline pieces beyond them.
    const glm::vec2 size = hi - lo;
    const float perimeter = 2.0f * (size.x + size.y);
    // Walks round the box as t goes from 0 to 1, each failed test taking the side just passed off
    // d. In a box 200 by 100, t = 0.5 gives d = 300, then 100, then 0: the corner at hi, opposite
    // the start.
    const auto around = [&](float t, float out) {
        float d = t * perimeter;
        glm::vec2 at, normal;
        if (d < size.x) at = {lo.x + d, lo.y}, normal = {0, -1};
        else if ((d -= size.x) < size.y) at = {hi.x, lo.y + d}, normal = {1, 0};
        else if ((d -= size.y) < size.x) at = {hi.x - d, hi.y}, normal = {0, 1};
        else d -= size.x, at = {lo.x, hi.y - d}, normal = {-1, 0};
        const glm::vec2 p = at + normal * out;
        return glm::vec3(p.x, y, p.y);
    };
    const int trees = static_cast<int>(perimeter / 12.0f);
    for (int k = 0; k < trees; ++k) {
        const glm::vec3 p = around((static_cast<float>(k) + hash(k, 6, seed)) / trees, 6.0f + 26.0f * hash(k, 7, seed));
        if (hash(k, 5, seed) < 0.7f && site.clearance(p) >= kTreeClearance && !site.crowded(p))
            plan.items.push_back({Kind::Tree, p, 360.0f * hash(k, 8, seed), 0.9f + 0.4f * hash(k, 9, seed), 500 + k});
    }
    // A short edge still gets 8 pieces: a perimeter of 600 m alone would give 6, one of 1800 m
    // gives 20. The jitter spans half a slot, so neighbours cannot coincide.
    const int peaks = std::max(8, static_cast<int>(perimeter / 90.0f));
    for (int k = 0; k < peaks; ++k)
        plan.items.push_back({Kind::Backdrop, around((static_cast<float>(k) + 0.5f * hash(k, 1, seed)) / peaks, 110.0f + 70.0f * hash(k, 2, seed)),
                              360.0f * hash(k, 3, seed), 1.0f, seed + k});
}

void rivers(const LevelData& level, const Site& site, DressingPlan& plan) {
    for (const LevelBox& zone : level.fallZones) {
        if (zone.position.y > site.landTop) continue; // a pit above the land holds no river
        // The water reaches 1 m past the zone on each side, while clearance() keeps scattered
        // things at least 2 m from the zone.
        plan.water.push_back({{zone.position.x, site.landTop - 0.9f, zone.position.z}, {zone.size.x + 2.0f, 0.0f, zone.size.z + 2.0f}, zone.yaw});
    }
}

// Sixteen bits keep sums made with the seed far from overflowing an int. std::hash promises equal
// results only within one run, so do not store the seed.
int seedOf(const std::string& name) { return static_cast<int>(std::hash<std::string>{}(name) & 0xFFFF); }

glm::mat4 placed(glm::vec3 position, float yaw, float scale) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yaw), glm::vec3(0, 1, 0)), glm::vec3(scale));
}

// The meshes of a world's scenery, a few variants of each, made once per scene.
class SceneryKit {
public:
    explicit SceneryKit(World world) : world_(world) {}
    const Mesh& near(Kind kind, int variant) { return *get(kind, variant, false); }
    const Mesh* far(Kind kind, int variant) { return kind == Kind::Tree ? get(kind, variant, true).get() : nullptr; }

private:
    // Builds a mesh on first use and returns the map's own slot. A std::map does not move its
    // entries, so references from near() last as long as the kit, even as others are added.
    MeshPtr& get(Kind kind, int variant, bool distant) {
        const int v = variant % 6;
        // Each kind takes two key numbers, near and far: Tree uses 0 and 1, Bush 2. Variants wrap
        // at six, so 500 and 2 share a mesh.
        MeshPtr& mesh = meshes_[{static_cast<int>(kind) * 2 + (distant ? 1 : 0), v}];
        if (!mesh) {
            switch (kind) {
            case Kind::Tree: mesh = distant ? EnvironmentArt::distantTree(world_, v) : EnvironmentArt::tree(world_, v); break;
            case Kind::Bush: mesh = EnvironmentArt::bush(world_, v); break;
            case Kind::Rock: mesh = EnvironmentArt::rock(world_, v); break;
            case Kind::Trinket: mesh = EnvironmentArt::trinket(world_, v); break;
            case Kind::Landmark: mesh = EnvironmentArt::landmark(world_, v); break;
            case Kind::Backdrop: mesh = EnvironmentArt::backdrop(world_, v); break;
            case Kind::Fence: mesh = TracksideArt::fence(world_); break;
            case Kind::Flag: mesh = TracksideArt::flag(world_, v); break;
            case Kind::BendBarrier: mesh = TracksideArt::bendBarrier(world_); break;
            case Kind::Spectator: mesh = TracksideArt::spectator(v); break; // placed one by one (placeSpectators)
            }
        }
        return mesh;
    }
    World world_;
    std::map<std::pair<int, int>, MeshPtr> meshes_;
};

// The layer the race camera culls a kind of scenery on (LayerCullingScript): trees go at 120 m,
// bushes at 80 m, rocks and trinkets at 60 m; landmarks stay on the default layer, drawn as far as
// the camera sees.
int cullingLayer(Kind kind) {
    switch (kind) {
    case Kind::Tree: return LayerCullingScript::kFarSceneryLayer;
    case Kind::Bush: return LayerCullingScript::kMidSceneryLayer;
    case Kind::Flag: return LayerCullingScript::kMidSceneryLayer;
    case Kind::Rock:
    case Kind::Trinket:
    case Kind::Fence:
    case Kind::BendBarrier:
    case Kind::Spectator: return LayerCullingScript::kNearSceneryLayer;
    case Kind::Landmark:
    case Kind::Backdrop: break;
    }
    return 0;
}

// Bakes each item's place, yaw and scale into shared vertices, which is why the merged objects sit
// at the origin; changing one item later means building its chunk again.
void drawScenery(const DressingPlan& plan, const EnvironmentLook& look, Transform& parent) {
    SceneryKit kit(look.world);
    // Merged by chunk and culling layer: one draw per square and layer, its far form the distant
    // trees and the landmarks alone.
    std::map<std::array<int, 3>, std::pair<MeshBuilder, MeshBuilder>> chunks;
    MeshBuilder skyline;
    std::vector<const DressingItem*> merged;
    for (const DressingItem& item : plan.items) merged.push_back(&item);
    for (const DressingItem& item : plan.trackside)
        if (item.kind != Kind::Spectator) merged.push_back(&item);
    for (const DressingItem* each : merged) {
        const DressingItem& item = *each;
        const glm::mat4 at = placed(item.position, item.yaw, item.scale);
        if (item.kind == Kind::Backdrop) {
            skyline.setTransform(at).append(kit.near(item.kind, item.variant));
            continue;
        }
        // floor, not a plain cast: x = -10 and x = 10 fall in squares -1 and 0, while a cast would
        // give 0 for both. The layer is in the key because it is set for a whole object.
        const std::array<int, 3> key{static_cast<int>(std::floor(item.position.x / kChunk)), static_cast<int>(std::floor(item.position.z / kChunk)),
                                     cullingLayer(item.kind)};
        auto& [detail, simple] = chunks[key];
        detail.setTransform(at).append(kit.near(item.kind, item.variant));
        if (const Mesh* far = kit.far(item.kind, item.variant)) simple.setTransform(at).append(*far);
        // The far mesh stands in for the whole near one, so a landmark left out of it would vanish
        // beyond kDetailDistance.
        if (item.kind == Kind::Landmark) simple.setTransform(at).append(kit.near(item.kind, item.variant));
    }
    for (auto& [key, builders] : chunks) {
        GameObject& chunk = SceneryArt::place("Scenery", builders.first.build("scenery"), SceneryArt::paint(), {0, 0, 0}, 0.0f, 1.0f, &parent);
        chunk.setLayer(key[2]);
        // Inside this loop `look` is the chunk's renderer and hides the parameter; below it the
        // name means the world's look again.
        auto* look = chunk.getComponent<MeshRenderer>();
        if (builders.second.empty()) continue; // small things only: drawn whole at every distance
        look->lodMesh = builders.second.build("far scenery");
        look->lodDistance = kDetailDistance;
    }
    if (!skyline.empty())
        SceneryArt::place("Skyline", skyline.build("skyline"), SceneryArt::paint(), {0, 0, 0}, 0.0f, 1.0f, &parent).getComponent<MeshRenderer>()->castShadows = false;
    // Water must stay the last step, since this return skips whatever follows.
    if (look.water.a <= 0.0f) return;
    // One material per world, kept for the rest of the run; its colour is that of the look which
    // first drew water there.
    static std::map<World, MaterialPtr> waters;
    MaterialPtr& water = waters[look.world];
    if (!water) {
        water = makeMaterial("water", look.water);
        water->specular = 0.7f;
    }
    for (const LevelBox& w : plan.water) {
        MeshBuilder b;
        b.plane({0, 0, 0}, {w.size.x, w.size.z});
        SceneryArt::place("Water", b.build("water"), water, w.position, w.yaw, 1.0f, &parent).getComponent<MeshRenderer>()->castShadows = false;
    }
}

} // namespace

// The narrower side decides: a strip of 300 by 20 m counts as course, so scenery keeps clear of
// it, while 30 by 30 is open land.
bool isOpenLand(const TrackPiece& p) { return p.kind == TrackPiece::Kind::Ground && std::min(p.size.x, p.size.z) >= kBaseSize; }

DressingPlan planDressing(const LevelData& level, World world) {
    DressingPlan plan;
    const Site site(level);
    if (site.land.empty()) return plan;
    const int seed = seedOf(level.file) + static_cast<int>(world) * 977;
    // scatter goes first: its closing erase runs over the whole item list, so after horizon it
    // would also take edge trees and skyline pieces near a landmark.
    scatter(site, plan, seed);
    horizon(site, plan, seed);
    rivers(level, site, plan);
    plan.trackside = planTrackside({level, site.landTop, [&](glm::vec3 p) { return site.clearance(p); },
                                    [&](glm::vec3 p) { return site.crowded(p); }});
    return plan;
}

void dressLevel(const LevelData& level, const EnvironmentLook& look, Transform* parent) {
    DressingPlan plan = planDressing(level, look.world);
    GameObject& root = createGameObject("Dressing", parent);
    for (const TrackPiece& piece : plan.outerGround) buildTrackPiece(piece, root.transform());
    if (!Engine::current().rendering()) return;
    // The relief is only seen: built for drawn scenes alone, with the scenery set on it.
    if (const std::optional<TerrainRelief> relief = reliefFor(level, look.world)) {
        // The plan is made on flat land, so heights are added here, before the next steps fix
        // positions in meshes and objects. Being an addition, it must run only once. Water and
        // outer ground keep their height.
        for (std::vector<DressingItem>* items : {&plan.items, &plan.trackside})
            for (DressingItem& item : *items) item.position.y += relief->heightAt({item.position.x, item.position.z});
        relief->draw(look, Site(level).landTop, root.transform());
    }
    drawScenery(plan, look, root.transform());
    placeSpectators(plan.trackside, root.transform());
}

std::optional<TerrainRelief> reliefFor(const LevelData& level, World world) {
    const Site site(level);
    if (site.land.empty()) return std::nullopt;
    // The lambda refers to the local `site`, so it can be called only until this function returns,
    // not later through the relief.
    return TerrainRelief(world, seedOf(level.file) + static_cast<int>(world) * 977, site.min, site.max,
                         [&](glm::vec2 p) { return site.flatClearance(p); });
}

} // namespace vd
