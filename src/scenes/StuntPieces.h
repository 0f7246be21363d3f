#pragma once
// The stunt pieces of the level format, shaped as a BMX park builds them, each rising towards its
// local +z from the middle of its base:
//  - kicker: a curved take-off, steepening to its lip (the back drops straight down);
//  - tabletop: a curved take-off, a flat deck at the lip's height, and a straight landing down;
//  - hip: two faces meeting at a crest across the diagonal, the take-off rising towards +z, the
//    landing falling towards +x, for a jump that turns in the air;
//  - quarter-pipe: a quarter circle up to vertical at its lip, and a deck behind it.
// One shape gives both what is drawn and what is solid.
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "scenes/LevelFile.h"

#include <optional>
#include <string>

namespace vd {

struct StuntPieceLimits {
    static constexpr float kLowestLip = 1.0f;   // m
    static constexpr float kHighestLip = 2.5f;  // m
};

bool isStuntPiece(TrackPiece::Kind kind);
// Why a stunt piece of this size cannot be built ("" when it can): its lip and its length.
std::string stuntPieceSizeProblem(TrackPiece::Kind kind, glm::vec3 size);
// The riding surface in the piece's own frame (origin the middle of its base).
std::shared_ptr<TriangleMesh> stuntPieceTriangles(TrackPiece::Kind kind, glm::vec3 size);
// The surface's height over a point of the footprint (local x, z), or nothing off it.
std::optional<float> stuntPieceHeight(TrackPiece::Kind kind, glm::vec3 size, glm::vec2 local);
MeshPtr stuntPieceArt(TrackPiece::Kind kind, glm::vec3 size);
// Where a jump to flip off has its lip, along local z from the middle of the base: a tabletop's of
// 2 m or more, whose landing falls away under the flip; nothing for the others.
std::optional<float> stuntPieceLip(TrackPiece::Kind kind, glm::vec3 size);

} // namespace vd
