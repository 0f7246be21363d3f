#pragma once
// Dresses a course in its world, from the level's own data: trees, bushes, rocks and the world's
// trinkets scattered over the open ground clear of everything a rider meets, a landmark building
// or two, hills or mountains on the skyline, ground reaching out to the horizon round the level,
// and water (or ice) in the rivers. Planning is a pure function of the level and the world, so
// tests can check the clearances; only a scene that is drawn places the scenery meshes.
#include "ambience/EnvironmentLook.h"
#include "scenes/LevelFile.h"
#include "scenes/TerrainRelief.h"

#include <optional>

#include <vector>

namespace vd {

class Transform;

struct DressingItem {
    enum class Kind { Tree, Bush, Rock, Trinket, Landmark, Backdrop, Fence, Flag, Spectator, BendBarrier };
    Kind kind;
    glm::vec3 position;
    float yaw;
    float scale;
    int variant;
};

struct DressingPlan {
    std::vector<DressingItem> items;
    std::vector<DressingItem> trackside; // fences, flags, spectators and bend barriers (Trackside.h)
    std::vector<TrackPiece> outerGround; // solid ground round the level, out to the horizon
    std::vector<LevelBox> water;         // the surface of each river
};

// Clear space kept round the course (m from the nearest riding piece's edge).
constexpr float kTreeClearance = 7.0f;
constexpr float kSmallClearance = 4.0f;
constexpr float kLandmarkClearance = 18.0f;
constexpr float kMarkerClearance = 8.0f; // from gates, start markers, coins, kits and waypoints

// Ground pieces this large both ways are the open land round a course (not a path).
bool isOpenLand(const TrackPiece& piece);

DressingPlan planDressing(const LevelData& level, World world);
// The land's relief round a level in a world (none for a level without open land).
std::optional<TerrainRelief> reliefFor(const LevelData& level, World world);

// The outer ground, always (it is solid); the relief, the scenery on it and the water only when the
// scene is drawn. The
// scenery is only seen: it stands clear of the course, and as solids the trees changed how the AI
// riders rode their routes (one got stuck on race level 5).
// Under `parent`, or a root object of its own when none (kept out of a level's navigation mesh).
void dressLevel(const LevelData& level, const EnvironmentLook& look, Transform* parent = nullptr);

} // namespace vd
