#pragma once
// Turns a level file into its level group: an inactive root with the Level component, the track
// (drawn and solid), the checkpoint chain, coins, health kits, fall zones, props, cameras, the
// start markers and the AI routes. The level director activates the group that is played.
#include "scenes/LevelFile.h"

#include <string>

namespace vd {

class Level;
class Scene;

Level& buildLevel(Scene& scene, const LevelData& data, const std::string& rootName);

// Outward art shared by the levels and the endless track: one track piece, drawn and solid.
class GameObject;
class Transform;
GameObject& buildTrackPiece(const TrackPiece& piece, Transform& parent);

} // namespace vd
