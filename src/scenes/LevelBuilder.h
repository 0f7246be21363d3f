#pragma once
// Turns a level file into its level group: an inactive root with the Level component, the track
// (drawn and solid), the checkpoint chain, coins, health kits, fall zones, props, cameras, the
// start markers and the AI routes. The level director activates the group that is played.
#include "platform/nav/NavGeometry.h"
#include "scenes/LevelFile.h"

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

// Outward art shared by the levels and the endless track: one track piece, drawn and solid.
class BoxCollider;
class GameObject;
class Transform;
GameObject& buildTrackPiece(const TrackPiece& piece, Transform& parent);
// A trigger volume of a level: the box, on an object of its own under `parent`.
BoxCollider& triggerBox(const std::string& name, const LevelBox& box, Transform& parent);

} // namespace vd
