#pragma once
// Which piece of a level an edit is about: its kind and its place in the kind's list, counted from
// 0 as the level file and its findings count them ("checkpoints[1]" is gate 1).
#include <cstddef>
#include <optional>
#include <string>

namespace vd {

enum class PieceKind { Start, Track, Gate, Coin, HealthKit, FallZone, Prop, Hazard };

struct PieceRef {
    PieceKind kind = PieceKind::Start;
    std::size_t index = 0; // unused for the start
};

// The editor's names of the kinds: "start", "track", "gate", "coin", "healthKit", "fallZone",
// "prop", "hazard".
std::optional<PieceKind> pieceKindNamed(const std::string& name);
std::string pieceKindName(PieceKind kind);
// "track 2", "start".
std::string describe(const PieceRef& ref);

} // namespace vd
