/*
 * Checks a loaded level against the rules of play and finds level files by name. checkLevelRules
 * runs the cheap checks one after another, while checkNavigation stands apart because it builds a
 * mesh. Both gather their findings in a Problems list, so one run reports faults from several
 * rules at once instead of stopping at the first. The geometric checks share toLocal and
 * overFootprint, which turn a world point into a box's own frame and compare it with half sizes.
 */
#include "scenes/LevelRules.h"

#include "scenes/StuntPieces.h"

#include "scenes/LevelBuilder.h"
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kOnTrackHeight = 2.0f;      // m a marker may stand above or below a riding surface
constexpr float kMinGateSpacing = 5.0f;     // m between one gate and the next
constexpr glm::vec3 kOnMeshReach{1.0f, 1.5f, 1.0f}; // m, half sizes of the search for the mesh
constexpr float kOnMeshDistance = 1.0f;     // m across from a waypoint to the mesh at most

// `point` in the frame of something at `position` turned by `yaw` degrees.
glm::vec3 toLocal(glm::vec3 point, glm::vec3 position, float yaw) {
    const glm::vec3 d = point - position;
    const float a = glm::radians(yaw), c = std::cos(a), s = std::sin(a);
    // This undoes the yaw. At 90 degrees c is 0 and s is 1, so a point 3 m along world x from the
    // piece comes out at local z = 3, along the piece's length.
    return {c * d.x - s * d.z, d.y, s * d.x + c * d.z};
}

// `size` holds full widths, x across and y along local z, and the edge counts as inside: a 10 by
// 20 piece takes x from -5 to 5 and z from -10 to 10.
bool overFootprint(glm::vec3 local, glm::vec2 size) {
    return std::abs(local.x) <= 0.5f * size.x && std::abs(local.z) <= 0.5f * size.y;
}

// True when `point` stands on (or just over) a piece that can be ridden.
bool onTrack(const LevelData& level, glm::vec3 point) {
    // Pieces may overlap or pass over each other, so a miss on one goes on to the next, and one
    // fitting surface is enough. Walls are passed over since they are not ridden.
    for (const TrackPiece& piece : level.track) {
        if (piece.kind == TrackPiece::Kind::Wall) continue;
        const glm::vec3 local = toLocal(point, piece.position, piece.yaw);
        if (!overFootprint(local, {piece.size.x, piece.size.z})) continue;
        // A ramp climbs from 0 at its local -z end to its full height at the +z end: 4 m high and
        // 10 m long, it is 3 m up at z = 2.5. Other plain pieces have their surface at the height
        // of their position.
        float top = piece.kind == TrackPiece::Kind::Ramp ? piece.size.y * (local.z / piece.size.z + 0.5f) : 0.0f;
        // A stunt piece has its own height profile; where that gives no height, the piece's base
        // level is used.
        if (isStuntPiece(piece.kind)) top = stuntPieceHeight(piece.kind, piece.size, {local.x, local.z}).value_or(0.0f);
        if (std::abs(local.y - top) <= kOnTrackHeight) return true;
    }
    return false;
}

class Problems {
public:
    explicit Problems(const LevelData& level) : file_(level.file) {}
    void add(const std::string& field, const std::string& why) { list_.push_back(file_ + ": " + field + ": " + why); }
    // Moves the list out, so call it once, as the last use of the object.
    std::vector<std::string> take() { return std::move(list_); }

private:
    std::string file_;
    std::vector<std::string> list_;
};

std::string indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Everything a rider meets or is put at, with its field.
std::vector<std::pair<std::string, glm::vec3>> markers(const LevelData& level) {
    std::vector<std::pair<std::string, glm::vec3>> out{{"start.position", level.start.position}};
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i) out.emplace_back(indexed("checkpoints", i) + ".position", level.checkpoints[i].at.position);
    for (std::size_t i = 0; i < level.coins.size(); ++i) out.emplace_back(indexed("coins", i), level.coins[i]);
    for (std::size_t i = 0; i < level.healthKits.size(); ++i) out.emplace_back(indexed("healthKits", i) + ".position", level.healthKits[i].position);
    for (std::size_t i = 0; i < level.aiRiders.size(); ++i) out.emplace_back(indexed("aiRiders", i) + ".start.position", level.aiRiders[i].start.position);
    for (std::size_t r = 0; r < level.routes.size(); ++r)
        for (std::size_t w = 0; w < level.routes[r].waypoints.size(); ++w)
            out.emplace_back(indexed("routes", r) + "." + indexed("waypoints", w), level.routes[r].waypoints[w]);
    return out;
}

// AI starts and route waypoints are left to checkNavigation, which tests them against the mesh.
void checkMarkersOnTrack(const LevelData& level, Problems& problems) {
    if (!onTrack(level, level.start.position)) problems.add("start.position", "not on any piece of track");
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i)
        if (!onTrack(level, level.checkpoints[i].at.position)) problems.add(indexed("checkpoints", i) + ".position", "not on any piece of track");
    if (level.startTape && !onTrack(level, level.startTape->at.position)) problems.add("startTape.position", "not on any piece of track");
}

void checkChain(const LevelData& level, Problems& problems) {
    // Returns early, because with fewer than two gates there is no pair to measure.
    if (level.checkpoints.size() < 2) {
        problems.add("checkpoints", "the chain needs a start gate and a finish, at least 2 gates");
        return;
    }
    // Compares neighbours in the chain, not all pairs, so a track may come back close to a much
    // earlier gate. The distance includes height, exactly 5 m passes, and the later gate of the
    // pair is named.
    for (std::size_t i = 1; i < level.checkpoints.size(); ++i)
        if (glm::distance(level.checkpoints[i].at.position, level.checkpoints[i - 1].at.position) < kMinGateSpacing)
            problems.add(indexed("checkpoints", i) + ".position", "closer than 5 m to the gate before it");
}

void checkMission(const LevelData& level, Problems& problems) {
    if (level.mission != MissionKind::Untimed && level.missionText.empty())
        problems.add("mission.text", "a timed or survival mission needs its text for the mission panel");
}

void checkRace(const LevelData& level, LevelList list, Problems& problems) {
    // The count must be exactly 2; more riders are refused as well as fewer.
    if (list == LevelList::Race && level.aiRiders.size() != 2)
        problems.add("aiRiders", "a race level needs 2 AI riders, it has " + std::to_string(level.aiRiders.size()));
}

void checkFallZones(const LevelData& level, Problems& problems) {
    for (std::size_t z = 0; z < level.fallZones.size(); ++z) {
        const LevelBox& zone = level.fallZones[z];
        // The position is the middle of the box: a zone at y = -10 and 4 m high has its top at -8.
        // A marker over its footprint at -9 is refused and one at -8 passes. There is no lower
        // limit, so a marker beneath the whole zone is refused too.
        const float top = zone.position.y + 0.5f * zone.size.y;
        for (const auto& [field, point] : markers(level)) {
            const glm::vec3 local = toLocal(point, zone.position, zone.yaw);
            if (overFootprint(local, {zone.size.x, zone.size.z}) && point.y < top)
                problems.add(field, "below the top of " + indexed("fallZones", z));
        }
    }
}

} // namespace

std::optional<LevelList> levelListOf(const std::string& fileName) {
    // Only the start of the name is tested, with case counting, so the number and the extension
    // are not checked here.
    if (fileName.starts_with("story-")) return LevelList::Story;
    if (fileName.starts_with("race-")) return LevelList::Race;
    return std::nullopt;
}

std::vector<std::filesystem::path> levelFilesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, `error` is set, the loop has nothing to visit and the result
    // is empty. An empty result alone therefore does not tell a bad folder from one without
    // levels.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json" && levelListOf(entry.path().filename().string())) files.push_back(entry.path());
    // A directory is listed in no promised order; sorting also puts race files before story files.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> checkLevelRules(const LevelData& level, LevelList list) {
    Problems problems(level);
    checkMission(level, problems);
    checkMarkersOnTrack(level, problems);
    checkChain(level, problems);
    checkRace(level, list, problems);
    checkFallZones(level, problems);
    return problems.take();
}

std::vector<std::string> checkNavigation(const LevelData& level) {
    Problems problems(level);
    // Without AI riders the mesh is not built, and routes in such a level go unchecked.
    if (level.aiRiders.empty()) return problems.take();
    std::string error;
    const std::shared_ptr<NavMesh> mesh = NavMesh::build(levelNavGeometry(level), NavBuildSettings{}, error);
    // A failed build is itself reported as a problem of the track, since no point can be tested
    // without a mesh.
    if (!mesh) {
        problems.add("track", "gives no navigation mesh: " + error);
        return problems.take();
    }
    const auto onMesh = [&](glm::vec3 point) {
        glm::vec3 nearest;
        // The search box reaches 1 m along both x and z, so a hit in its corner could be about
        // 1.41 m away; the second test cuts that to a 1 m circle. Height is limited by the box
        // alone. `nearest` is read only after the search has succeeded.
        return mesh->nearestPoint(point, kOnMeshReach, nearest) && glm::distance(glm::vec2(nearest.x, nearest.z), glm::vec2(point.x, point.z)) <= kOnMeshDistance;
    };
    for (std::size_t i = 0; i < level.aiRiders.size(); ++i)
        if (!onMesh(level.aiRiders[i].start.position)) problems.add(indexed("aiRiders", i) + ".start.position", "not on the navigation mesh");
    for (std::size_t r = 0; r < level.routes.size(); ++r)
        for (std::size_t w = 0; w < level.routes[r].waypoints.size(); ++w)
            if (!onMesh(level.routes[r].waypoints[w]))
                problems.add(indexed("routes", r) + "." + indexed("waypoints", w), "not on the navigation mesh");
    return problems.take();
}

} // namespace vd
