/*
 * Translates between piece kinds and their text names through one table, searched by text in one
 * direction and by kind in the other. describe builds on the same names.
 */
#include "editor/PieceRef.h"

#include <array>
#include <utility>

namespace vd {
namespace {

// Both lookups read this table, so a kind left out can't be parsed and would be printed as
// "start". The array size has to match the number of entries.
constexpr std::array<std::pair<const char*, PieceKind>, 8> kKinds{{{"start", PieceKind::Start},
                                                                   {"track", PieceKind::Track},
                                                                   {"gate", PieceKind::Gate},
                                                                   {"coin", PieceKind::Coin},
                                                                   {"healthKit", PieceKind::HealthKit},
                                                                   {"fallZone", PieceKind::FallZone},
                                                                   {"prop", PieceKind::Prop},
                                                                   {"hazard", PieceKind::Hazard}}};

} // namespace

std::optional<PieceKind> pieceKindNamed(const std::string& name) {
    for (const auto& [text, kind] : kKinds)
        if (name == text) return kind;
    return std::nullopt;
}

std::string pieceKindName(PieceKind kind) {
    for (const auto& [text, k] : kKinds)
        if (k == kind) return text;
    return "start";
}

// The index is printed as stored, counted from 0, so the third track reads "track 2".
std::string describe(const PieceRef& ref) {
    return ref.kind == PieceKind::Start ? "start" : pieceKindName(ref.kind) + " " + std::to_string(ref.index);
}

} // namespace vd
