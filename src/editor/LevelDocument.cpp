/*
 * Holds a level in memory and edits it, with undo, redo and a fresh list of broken rules after
 * each change. Each edit hands a lambda to change(), which runs it on a copy and swaps the copy in
 * if the returned text is empty. Positions are snapped to the grid, unless a track piece joins the
 * last one, and then checked against the level's reach. fieldsOf() turns a kind and index into
 * pointers into the copy. Undo and redo keep whole levels.
 */
#include "editor/LevelDocument.h"

#include "editor/LevelWriter.h"
#include "scenes/LevelRules.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kLapLineDepth = 1.0f;   // m along the course of the lap line and of its checker
constexpr float kLapBoxHeight = 4.0f;   // m
constexpr float kCheckerBehind = 3.0f;  // m from the checker's middle back to the line's

// Unit vector across the ground for a yaw in degrees: 0 gives +z, 90 gives +x. It has no height,
// so moving along it keeps y.
glm::vec3 ahead(float yaw) { return {std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))}; }

// An edit's refusal when `ref` names no piece of its kind.
std::string missing(const PieceRef& ref, std::size_t count) {
    return "no " + describe(ref) + " (the level has " + std::to_string(count) + " " + pieceKindName(ref.kind) +
           (count == 1 ? "" : "s") + ")";
}

// The count of pieces of a kind, and where the piece `ref` keeps its position, yaw and size (each
// nullptr when the kind has none; all of them nullptr when there is no such piece).
struct PieceFields {
    std::size_t count = 1;
    glm::vec3* position = nullptr;
    float* yaw = nullptr;
    glm::vec3* size = nullptr;
    // Set for a gate only, which has this one side in place of a size; resize() tells the two
    // apart by it.
    float* width = nullptr;
};

// The count is filled in even when the index is past the end, since missing() quotes it. Pointers
// lead into the list itself, so they hold only until the list grows or shrinks.
template <typename T> PieceFields fieldsIn(std::vector<T>& list, std::size_t index, auto bind) {
    PieceFields f{list.size()};
    if (index < list.size()) bind(f, list[index]);
    return f;
}

PieceFields fieldsOf(LevelData& level, const PieceRef& ref) {
    switch (ref.kind) {
    case PieceKind::Start: return {1, &level.start.position, &level.start.yaw};
    case PieceKind::Track:
        return fieldsIn(level.track, ref.index, [](PieceFields& f, TrackPiece& t) { f.position = &t.position, f.yaw = &t.yaw, f.size = &t.size; });
    case PieceKind::Gate:
        return fieldsIn(level.checkpoints, ref.index, [](PieceFields& f, LevelCheckpoint& c) {
            f.position = &c.at.position, f.yaw = &c.at.yaw, f.width = &c.width;
        });
    case PieceKind::Coin: return fieldsIn(level.coins, ref.index, [](PieceFields& f, glm::vec3& c) { f.position = &c; });
    case PieceKind::HealthKit: return fieldsIn(level.healthKits, ref.index, [](PieceFields& f, LevelHealthKit& k) { f.position = &k.position; });
    case PieceKind::FallZone:
        return fieldsIn(level.fallZones, ref.index, [](PieceFields& f, LevelBox& b) { f.position = &b.position, f.yaw = &b.yaw, f.size = &b.size; });
    case PieceKind::Prop: return fieldsIn(level.props, ref.index, [](PieceFields& f, LevelProp& p) { f.position = &p.at.position, f.yaw = &p.at.yaw; });
    case PieceKind::Hazard: return fieldsIn(level.hazards, ref.index, [](PieceFields& f, LevelPlacement& p) { f.position = &p.position, f.yaw = &p.yaw; });
    }
    return {};
}

template <typename T> std::string eraseAt(std::vector<T>& list, const PieceRef& ref) {
    if (ref.index >= list.size()) return missing(ref, list.size());
    // Later pieces move down by one: after deleting coin 1 of 4, the old coin 2 answers to index
    // 1.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(ref.index));
    return {};
}

// Every position of a new level lies within the level's reach, so that what is placed can be written.
std::string outOfReach(glm::vec3 p) {
    // NaN needs the isfinite test, because comparing it with the reach is false and would let it
    // through. A position exactly at the reach is accepted.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(p[i]) || std::abs(p[i]) > kLevelReach)
            return "a position lies within " + std::to_string(static_cast<int>(kLevelReach)) + " m of the origin";
    return {};
}

template <typename T> std::string append(std::vector<T>& list, T entry, std::size_t limit, const char* what) {
    if (list.size() >= limit) return std::string("a level holds at most ") + std::to_string(limit) + " " + what;
    list.push_back(std::move(entry));
    return {};
}

} // namespace

std::vector<std::string> levelFindings(const LevelData& level) {
    std::string error;
    // The rules run on what a reader of the file would get, so the level is written to text and
    // parsed back. When that fails, the parse error is the one finding and the rules are not run.
    const std::optional<LevelData> written = parseLevel(writeLevel(level), level.file, error);
    if (!written) return {error};
    return checkLevelRules(*written, levelListOf(level.file).value_or(LevelList::Story));
}

LevelDocument LevelDocument::blank(const std::string& name) {
    LevelData level;
    level.file = name + ".json";
    level.name = name;
    return LevelDocument(std::move(level));
}

LevelDocument::LevelDocument(LevelData level) : level_(std::move(level)) {
    level_.refusal.clear();
    check();
}

void LevelDocument::check() { findings_ = levelFindings(level_); }

glm::vec3 LevelDocument::snapped(glm::vec3 p) const {
    if (grid <= 0.0f) return p;
    // Rounds to the nearest multiple, halves going away from zero: on a grid of 2, x = 3.2 becomes
    // 4 and z = -3 becomes -4. Height is kept as given.
    return {std::round(p.x / grid) * grid, p.y, std::round(p.z / grid) * grid};
}

// Makes `edit` on a copy of the level; a made edit becomes the level, undoable, and the rules are
// checked again. A refused one leaves everything as it was.
template <typename Edit> std::string LevelDocument::change(Edit edit) {
    // The edit may write to the copy before it refuses, since a refused copy is thrown away.
    LevelData edited = level_;
    if (std::string why = edit(edited); !why.empty()) return why;
    // level_ is moved from here until `edited` replaces it, so nothing in between may read it.
    undo_.push_back(std::move(level_));
    if (undo_.size() > kUndoSteps) undo_.pop_front();
    redo_.clear();
    level_ = std::move(edited);
    check();
    return {};
}

std::string LevelDocument::setName(const std::string& name) {
    return change([&](LevelData& l) { return name.empty() ? std::string("a level needs a name") : (l.name = name, std::string()); });
}

std::string LevelDocument::setMission(MissionKind kind, float time, const std::string& text) {
    return change([&](LevelData& l) {
        // Written as !(time > 0) so that NaN is refused too; the isfinite test then stops
        // infinity. An untimed mission also needs a time above 0.
        if (!(time > 0.0f) || !std::isfinite(time)) return std::string("a mission's time is more than 0 s");
        l.mission = kind, l.time = time, l.missionText = text;
        return std::string();
    });
}

std::string LevelDocument::setStuntGoal(int score, std::vector<std::string> tricks) {
    return change([&](LevelData& l) {
        if (l.mission != MissionKind::Stunt) return std::string("the mission is not a stunt mission");
        if (score < 1 || score > 1000000) return std::string("a stunt mission's score is 1 to 1000000 points");
        if (tricks.size() > kMaxMissionTricks) return "a stunt mission names at most " + std::to_string(kMaxMissionTricks) + " tricks";
        if (std::any_of(tricks.begin(), tricks.end(), [](const std::string& t) { return t.empty(); })) return std::string("a trick needs its name");
        l.stuntScore = score, l.stuntTricks = std::move(tricks);
        return std::string();
    });
}

std::string LevelDocument::setStart(LevelPlacement start) {
    return change([&](LevelData& l) {
        // Snapped before the reach is checked, because rounding can carry a position outwards past
        // the limit. The placers and move() keep this order.
        start.position = snapped(start.position);
        if (std::string why = outOfReach(start.position); !why.empty()) return why;
        l.start = start;
        return std::string();
    });
}

std::string LevelDocument::placeTrack(TrackPiece piece, bool followLast) {
    return change([&](LevelData& l) {
        if (followLast && !l.track.empty()) {
            const TrackPiece& last = l.track.back();
            piece.yaw = last.yaw;
            // Half of each length separates the two middles, so the ends meet. A last piece at the
            // origin, 20 long with yaw 90, and a new one 10 long give 10 + 5 = 15, hence (15, 0,
            // 0). Snapping this could open a gap or an overlap.
            piece.position = last.position + ahead(last.yaw) * (0.5f * last.size.z + 0.5f * piece.size.z);
        } else {
            piece.position = snapped(piece.position);
        }
        if (std::string why = outOfReach(piece.position); !why.empty()) return why;
        return append(l.track, piece, kMaxTrackPieces, "track pieces");
    });
}

std::string LevelDocument::placeGate(LevelCheckpoint gate, std::optional<std::size_t> at) {
    return change([&](LevelData& l) {
        gate.at.position = snapped(gate.at.position);
        if (std::string why = outOfReach(gate.at.position); !why.empty()) return why;
        // The list is full here, so append() adds nothing and just supplies the refusal text.
        if (l.checkpoints.size() >= kMaxCheckpoints) return append(l.checkpoints, gate, kMaxCheckpoints, "gates");
        // An `at` equal to the count is allowed and means the end: with 3 gates, 0 to 3 pass and 4
        // is refused.
        if (at && *at > l.checkpoints.size()) return "no place " + std::to_string(*at) + " in the " + std::to_string(l.checkpoints.size()) + " gates";
        l.checkpoints.insert(l.checkpoints.begin() + static_cast<std::ptrdiff_t>(at.value_or(l.checkpoints.size())), gate);
        return std::string();
    });
}

std::string LevelDocument::placeCoin(glm::vec3 position) {
    return change([&](LevelData& l) {
        position = snapped(position);
        if (std::string why = outOfReach(position); !why.empty()) return why;
        return append(l.coins, position, kMaxCoins, "coins");
    });
}

std::string LevelDocument::placeHealthKit(LevelHealthKit kit) {
    return change([&](LevelData& l) {
        kit.position = snapped(kit.position);
        if (std::string why = outOfReach(kit.position); !why.empty()) return why;
        return append(l.healthKits, kit, kMaxHealthKits, "health kits");
    });
}

std::string LevelDocument::placeFallZone(LevelBox zone) {
    return change([&](LevelData& l) {
        zone.position = snapped(zone.position);
        if (std::string why = outOfReach(zone.position); !why.empty()) return why;
        return append(l.fallZones, zone, kMaxFallZones, "fall zones");
    });
}

std::string LevelDocument::placeProp(LevelProp prop) {
    return change([&](LevelData& l) {
        prop.at.position = snapped(prop.at.position);
        if (!isPropKind(prop.kind)) return "no prop of the kind \"" + prop.kind + "\"";
        if (std::string why = outOfReach(prop.at.position); !why.empty()) return why;
        return append(l.props, prop, kMaxProps, "props");
    });
}

std::string LevelDocument::placeHazard(LevelPlacement hazard) {
    return change([&](LevelData& l) {
        hazard.position = snapped(hazard.position);
        if (std::string why = outOfReach(hazard.position); !why.empty()) return why;
        return append(l.hazards, hazard, kMaxHazards, "hazards");
    });
}

std::string LevelDocument::move(const PieceRef& ref, glm::vec3 position) {
    return change([&](LevelData& l) {
        const PieceFields f = fieldsOf(l, ref);
        // Each kind handled by fieldsOf() has a position, so a null one means the index is past
        // the end.
        if (!f.position) return missing(ref, f.count);
        position = snapped(position);
        if (std::string why = outOfReach(position); !why.empty()) return why;
        *f.position = position;
        return std::string();
    });
}

std::string LevelDocument::rotate(const PieceRef& ref, float yaw) {
    return change([&](LevelData& l) {
        const PieceFields f = fieldsOf(l, ref);
        if (!f.position) return missing(ref, f.count);
        if (!f.yaw) return "a " + pieceKindName(ref.kind) + " has no direction to turn";
        // The yaw is kept as given: 450 stays 450 and is not wrapped to 90.
        if (!std::isfinite(yaw)) return std::string("a yaw is a number of degrees");
        *f.yaw = yaw;
        return std::string();
    });
}

std::string LevelDocument::resize(const PieceRef& ref, glm::vec3 size) {
    return change([&](LevelData& l) {
        const PieceFields f = fieldsOf(l, ref);
        if (!f.position) return missing(ref, f.count);
        if (!f.size && !f.width) return "a " + pieceKindName(ref.kind) + " has no size to change";
        const int sides = f.size ? 3 : 1;
        // For a gate only size.x is checked and used, so y and z may be 0. NaN fails the first
        // test and infinity the second. The piece's position is left alone.
        for (int i = 0; i < sides; ++i)
            if (!(size[i] > 0.0f) || size[i] > 2.0f * kLevelReach) return std::string("every side is more than 0 m and at most 1500 m");
        if (f.size) *f.size = size;
        else *f.width = size.x;
        return std::string();
    });
}

std::string LevelDocument::remove(const PieceRef& ref) {
    return change([&](LevelData& l) {
        switch (ref.kind) {
        case PieceKind::Start: return std::string("the start cannot be deleted: move it");
        case PieceKind::Track: return eraseAt(l.track, ref);
        case PieceKind::Gate: return eraseAt(l.checkpoints, ref);
        case PieceKind::Coin: return eraseAt(l.coins, ref);
        case PieceKind::HealthKit: return eraseAt(l.healthKits, ref);
        case PieceKind::FallZone: return eraseAt(l.fallZones, ref);
        case PieceKind::Prop: return eraseAt(l.props, ref);
        case PieceKind::Hazard: return eraseAt(l.hazards, ref);
        }
        return std::string();
    });
}

std::string LevelDocument::setLaps(std::optional<int> count) {
    return change([&](LevelData& l) {
        if (!count) {
            if (!l.laps) return std::string("the level has no laps");
            l.laps.reset();
            return std::string();
        }
        if (*count < 1 || *count > 99) return std::string("a lap race has 1 to 99 laps");
        if (l.checkpoints.empty()) return std::string("the lap line goes across the last gate: place the gates first");
        // The gate's pose and width are copied now; moving or resizing it later leaves the line
        // where it is until setLaps() is called again.
        const LevelCheckpoint& last = l.checkpoints.back();
        const glm::vec3 size(last.width, kLapBoxHeight, kLapLineDepth);
        // A box's position is its middle, so raising it by half its height puts the bottom at the
        // gate's own height.
        const glm::vec3 up(0.0f, 0.5f * kLapBoxHeight, 0.0f);
        const LevelBox line{last.at.position + up, size, last.at.yaw};
        // For a gate at (10, 0, 50) with yaw 0 and width 8, the line's middle is (10, 2, 50) and
        // the checker's (10, 2, 47), both 8 wide, 4 high and 1 deep.
        const LevelBox checker{line.position - ahead(last.at.yaw) * kCheckerBehind, size, last.at.yaw};
        l.laps = LevelLaps{*count, line, checker};
        return std::string();
    });
}

bool LevelDocument::undo() {
    if (undo_.empty()) return false;
    // Levels pass between the two lists one for one and change() empties redo_, so both together
    // never exceed kUndoSteps and need no trimming here. The grid setting is not undone.
    redo_.push_back(std::move(level_));
    level_ = std::move(undo_.back());
    undo_.pop_back();
    check();
    return true;
}

bool LevelDocument::redo() {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(level_));
    level_ = std::move(redo_.back());
    redo_.pop_back();
    check();
    return true;
}

} // namespace vd
