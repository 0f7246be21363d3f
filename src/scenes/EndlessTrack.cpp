/*
 * Builds a closed ring of track pieces, most of them switched off at the start, and gives its root
 * and spawn point to the director. strip, jumpSection and roadside each serve twice: for the
 * LevelData that the scenery is dressed around and for the objects themselves, which keeps the two
 * in agreement. Each piece has a trigger block near its end, wired to the pieces and the block
 * around it.
 */
#include "scenes/EndlessTrack.h"

#include "ambience/EnvironmentArt.h"
#include "ambience/EnvironmentLook.h"
#include "ambience/SceneryArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PrimitiveColliders.h"
#include "race/CoinCollector.h"
#include "race/FreemodeLevels.h"
#include "race/Levelcheck.h"
#include "race/LevelsManager.h"
#include "scenes/EnvironmentDressing.h"
#include "scenes/LevelBuilder.h"

#include <cmath>
#include <optional>

namespace vd {
namespace {

constexpr int kPieces = 12;           // the loop's sides; each corner turns 30°
constexpr float kPieceLength = 70.0f; // m
constexpr float kTrackWidth = 8.0f;   // m
constexpr int kShownAhead = 2;        // pieces shown beyond the one ridden
constexpr int kJumpEvery = 4;         // pieces: every fourth carries a jump section
constexpr float kJumpAt = 0.75f;      // of the way along its piece: past the coins, before the corner
const glm::vec3 kJumpSize{6.0f, 1.0f, 14.0f}; // m: a low tabletop with a long deck, which the autopilot rides over and a rider hops

struct Piece {
    glm::vec3 from, to;
    float yaw; // degrees, the riding direction
};

// Walks the sides from the origin: piece 0 heads along +z to (0, 0, 70), and piece 3, at 90°,
// along +x. Twelve equal sides turned 30° apart add up to nothing, so the last ends where the
// first began, but for rounding.
std::vector<Piece> loop() {
    std::vector<Piece> pieces;
    glm::vec3 at(0.0f);
    for (int k = 0; k < kPieces; ++k) {
        const float yaw = 360.0f / kPieces * static_cast<float>(k);
        const glm::vec3 ahead(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
        pieces.push_back({at, at + ahead * kPieceLength, yaw});
        at += ahead * kPieceLength;
    }
    return pieces;
}

// The strip is 70 + 8 * 0.6 = 74.8 m long, 2.4 m over at each end, so neighbours overlap and close
// the wedge on the outside of the corner. Its position lies 2 cm above the grass's.
TrackPiece strip(const Piece& p) {
    return {TrackPiece::Kind::Ground, 0.5f * (p.from + p.to) + glm::vec3(0, 0.02f, 0), {kTrackWidth, 0.5f, kPieceLength + kTrackWidth * 0.6f}, p.yaw, "dirt"};
}

// The trees and rocks that line a piece, alternating sides.
template <typename Place> void roadside(const Piece& p, int k, Place&& place) {
    // Level and at right angles to the riding direction: +x for a piece that heads along +z.
    const glm::vec3 side(std::cos(glm::radians(p.yaw)), 0.0f, -std::sin(glm::radians(p.yaw)));
    for (int i = 0; i < 4; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 4.0f;
        const glm::vec3 at = p.from + (p.to - p.from) * t;
        // Runs from 0 to 47 round the loop. Everything below follows from it without chance, so
        // both callers get the same places.
        const int variant = k * 4 + i;
        // Trees stand 12 to 16 m out and rocks at 0.6 of that on the other side, all clear of the
        // track's 4 m half width. For k = 1, i = 1 the variant is 5 and out is -12: the rock lands
        // 7.2 m out on the opposite side.
        const float out = (i % 2 ? -1.0f : 1.0f) * (12.0f + static_cast<float>(variant % 5));
        place("tree", variant, at + side * out, static_cast<float>(variant * 41), 1.0f);
        place("rock", variant, at - side * out * 0.6f, static_cast<float>(variant * 29), 0.8f);
    }
}

// Every few pieces, a tabletop across the track to jump.
std::optional<TrackPiece> jumpSection(const Piece& p, int k) {
    // True jumps fall on k = 2, 6 and 10, so the piece with the spawn point has none.
    if (k % kJumpEvery != kJumpEvery / 2) return std::nullopt;
    // 52.5 m along the piece, between the last coin at 38.5 m and the block at 64 m.
    return TrackPiece{TrackPiece::Kind::Tabletop, p.from + (p.to - p.from) * kJumpAt + glm::vec3(0, 0.02f, 0), kJumpSize, p.yaw, ""};
}

GameObject& piece(const Piece& p, int k, Transform& root) {
    GameObject& group = createGameObject("Piece" + std::to_string(k + 1), &root);
    buildTrackPiece(strip(p), group.transform());
    if (const std::optional<TrackPiece> jump = jumpSection(p, k)) buildTrackPiece(*jump, group.transform());
    const World world = currentEnvironmentLook().world;
    roadside(p, k, [&](const std::string& kind, int variant, glm::vec3 at, float yaw, float scale) {
        SceneryArt::place(kind == "tree" ? "Tree" : "Rock", kind == "tree" ? EnvironmentArt::tree(world, variant) : EnvironmentArt::rock(world, variant),
                          SceneryArt::paint(), at, yaw, scale, &group.transform());
    });
    // Three coins over the middle of the track, 24.5, 31.5 and 38.5 m along and 1 m up.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = p.from + (p.to - p.from) * (0.35f + 0.1f * static_cast<float>(i)) + glm::vec3(0, 1, 0);
        GameObject& coin = SceneryArt::place("Coin", SceneryArt::coin(), SceneryArt::gold(), at, p.yaw, 1.0f, &group.transform());
        auto& trigger = coin.addComponent<SphereCollider>();
        trigger.setIsTrigger(true);
        trigger.setRadius(0.8f);
        coin.addComponent<CoinCollector>();
    }
    return group;
}

GameObject& block(const Piece& p, int k, Transform& root) {
    GameObject& g = createGameObject("Block" + std::to_string(k + 1), &root);
    const glm::vec3 back = glm::normalize(p.from - p.to) * 6.0f; // just before the corner
    g.transform().setPositionAndRotation(p.to + back + glm::vec3(0, 2, 0), quatFromEuler({0.0f, p.yaw, 0.0f}));
    auto& trigger = g.addComponent<BoxCollider>();
    trigger.setIsTrigger(true);
    // 12 m wide, 2 m more than the track on either side, so a rider near the edge still goes
    // through it.
    trigger.setSize({kTrackWidth + 4.0f, 4.0f, 3.0f});
    g.addComponent<Levelcheck>();
    return g;
}

} // namespace

GameObject& buildEndlessTrack(Scene& scene, LevelsManager& director) {
    GameObject& root = scene.createObject("FreeModeLevel");
    // Off before anything is added and still off when returned: whoever starts the ride has to
    // switch it on.
    root.setActive(false);
    Transform& t = root.transform();
    const std::vector<Piece> pieces = loop();
    glm::vec3 centre(0.0f);
    // The mean of the corners is the middle of the ring. The corners lie about 135 m from it, so
    // the 420 m square, reaching 210 m each way, also carries the outer trees.
    for (const Piece& p : pieces) centre += p.from / static_cast<float>(kPieces);
    LevelData shape; // the loop as a level, for the scenery round it
    shape.file = "endless track";
    shape.track.push_back({TrackPiece::Kind::Ground, centre, {420.0f, 1.0f, 420.0f}, 0.0f, "grass"});
    buildTrackPiece(shape.track.front(), t);
    for (int k = 0; k < kPieces; ++k) {
        // Noted in the shape only; piece() builds the strips and jumps that are ridden, under
        // groups that can be switched one by one.
        shape.track.push_back(strip(pieces[static_cast<std::size_t>(k)]));
        if (const std::optional<TrackPiece> jump = jumpSection(pieces[static_cast<std::size_t>(k)], k)) shape.track.push_back(*jump);
        roadside(pieces[static_cast<std::size_t>(k)], k, [&](const std::string& kind, int, glm::vec3 at, float, float) {
            shape.props.push_back({kind, {at, 0.0f}, true});
        });
    }
    // Parented to the root and not to a piece, so switching pieces leaves this scenery alone.
    dressLevel(shape, currentEnvironmentLook(), &t);

    auto& track = root.addComponent<FreemodeLevels>();
    // Both lists are filled in step: index k is the same piece in each.
    for (int k = 0; k < kPieces; ++k) {
        track.Levels.push_back(&piece(pieces[static_cast<std::size_t>(k)], k, t));
        track.Blocks.push_back(&block(pieces[static_cast<std::size_t>(k)], k, t));
    }
    // A loop of its own, because a block points at pieces and a block further on, which must exist
    // first.
    for (int k = 0; k < kPieces; ++k) {
        // Adding kPieces keeps the remainder from going negative: -1 becomes 11, and 14 becomes 2.
        const auto wrap = [](int i) { return static_cast<std::size_t>((i + kPieces) % kPieces); };
        auto* check = track.Blocks[wrap(k)]->getComponent<Levelcheck>();
        // Block 1 gets piece 0 to switch off, piece 4 to switch on and block 2 as the next; block
        // 11 gets 10, 2 and 0, which closes the ring.
        check->levelsOff = {track.Levels[wrap(k - 1)]};
        check->levelsOn = {track.Levels[wrap(k + kShownAhead + 1)]};
        check->nextBlock = track.Blocks[wrap(k + 1)];
        // The start shows pieces 0 to 2 and block 0 alone, which is the state block 0's wiring
        // carries on from: its piece to add is 3.
        track.Levels[wrap(k)]->setActive(k <= kShownAhead);
        track.Blocks[wrap(k)]->setActive(k == 0);
    }
    GameObject& spawn = createGameObject("FreeModeSpawnPoint", &t);
    // The 4 m go along world +z, which is forward only because the first piece has yaw 0.
    spawn.transform().setPositionAndRotation(pieces.front().from + glm::vec3(0, 0, 4), quatFromEuler({0.0f, pieces.front().yaw, 0.0f}));
    director.freeModeLevel = &root;
    director.freeModeSpawnPoint = &spawn;
    return root;
}

} // namespace vd
