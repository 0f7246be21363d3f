#pragma once
// Turns a level file into its level group: an inactive root with the Level component, the track
// (drawn and solid), the checkpoint chain, coins, health kits, fall zones, props, cameras, the
// start markers and the AI routes. The level director activates the group that is played.
#include "platform/nav/NavMesh.h"
#include "scenes/LevelFile.h"

#include <optional>
#include <string>

namespace vd {

class Level;
class Scene;

// A level that this scene load cannot play keeps only its record (start marker, mission, time,
// story camera): the clock and the story camera look it up, nothing rides it.
enum class LevelContent { Full, RecordOnly };

Level& buildLevel(Scene& scene, const LevelData& data, const std::string& rootName, LevelContent content = LevelContent::Full);

// The level's solid track pieces and props as walkable geometry: what the AI riders' navigation
// mesh is built from when the level is played, without building the level.
NavGeometry levelNavGeometry(const LevelData& data);

// What the navigation mesh of a level with AI riders is made from, as the played level asks the
// mesh cache for it (and as the build bakes it beforehand); none for a level without riders.
struct LevelNavMeshSource {
    std::string key; // the level file
    NavGeometry geometry;
    NavBuildSettings settings;
};
std::optional<LevelNavMeshSource> levelNavMeshSource(const LevelData& data);

// Outward art shared by the levels and the endless track: one track piece, drawn and solid.
class BoxCollider;
class GameObject;
class Transform;
GameObject& buildTrackPiece(const TrackPiece& piece, Transform& parent);
// A trigger volume of a level: the box, on an object of its own under `parent`.
BoxCollider& triggerBox(const std::string& name, const LevelBox& box, Transform& parent);

} // namespace vd
