#pragma once
// A level being made: the level file's data, the edits that change it (each one undoable), the
// snapping that lines pieces up, and the findings of the level's rules, checked after every change.
// An edit that cannot be made changes nothing and says why.
#include "editor/PieceRef.h"
#include "scenes/LevelFile.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vd {

class LevelDocument {
public:
    static constexpr std::size_t kUndoSteps = 1000; // changes kept for undo; the oldest go first

    // A new level: its name, an untimed mission, the start at the origin and nothing else yet.
    static LevelDocument blank(const std::string& name);
    explicit LevelDocument(LevelData level);

    const LevelData& level() const { return level_; }
    // Every broken rule as "FILE: FIELD: why", the field naming the piece ("checkpoints[1]");
    // empty when the level can be published.
    const std::vector<std::string>& findings() const { return findings_; }
    bool publishable() const { return findings_.empty(); }

    // Metres the positions of placed and moved pieces snap to across the ground (x and z); 0: off.
    float grid = 0.0f;

    // Each edit returns an empty text when made, else why not (and the level is unchanged).
    std::string setName(const std::string& name);
    std::string setMission(MissionKind kind, float time, const std::string& text);
    // A stunt mission's goal: the points to reach and the tricks to land (named as the HUD names them).
    std::string setStuntGoal(int score, std::vector<std::string> tricks);
    std::string setStart(LevelPlacement start);
    // Appended, or with `followLast` set at the end of the last track piece, facing its way.
    std::string placeTrack(TrackPiece piece, bool followLast);
    // Inserted into the riding order at `at` (appended when none).
    std::string placeGate(LevelCheckpoint gate, std::optional<std::size_t> at);
    std::string placeCoin(glm::vec3 position);
    std::string placeHealthKit(LevelHealthKit kit);
    std::string placeFallZone(LevelBox zone);
    std::string placeProp(LevelProp prop);
    std::string placeHazard(LevelPlacement hazard);
    std::string move(const PieceRef& ref, glm::vec3 position);
    std::string rotate(const PieceRef& ref, float yaw);
    // A track piece's or fall zone's size; a gate's width is `size.x`.
    std::string resize(const PieceRef& ref, glm::vec3 size);
    std::string remove(const PieceRef& ref);
    // A lap race of `count` laps, its line across the last gate; none: a sprint.
    std::string setLaps(std::optional<int> count);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

private:
    template <typename Edit> std::string change(Edit edit);
    glm::vec3 snapped(glm::vec3 position) const;
    void check();

    LevelData level_;
    std::vector<std::string> findings_;
    std::deque<LevelData> undo_;
    std::vector<LevelData> redo_;
};

// The level's findings: the file's own checks on what it would write, then the level's rules.
std::vector<std::string> levelFindings(const LevelData& level);

} // namespace vd
