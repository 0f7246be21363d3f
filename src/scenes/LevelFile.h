#pragma once
// A level as its file describes it (assets/levels/*.json, the format in assets/levels/README.md):
// the track the bicycles ride on, the rule-bearing triggers, the props, the mission and the AI
// riders' start markers and routes. Reading checks every field and every reference; a file that
// fails is refused whole with one "FILE: FIELD: why" message.
#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// Where something stands and which way it faces (degrees about the vertical, 0 = +z).
struct LevelPlacement {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

// An upright box volume: centre, size (m) and yaw.
struct LevelBox {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
};

struct TrackPiece {
    // The stunt pieces (kicker, tabletop, hip, quarter-pipe) are a BMX park's shapes, in
    // scenes/StuntPieces.h.
    enum class Kind { Ground, Ramp, Wall, Bridge, Kicker, Tabletop, Hip, QuarterPipe };
    Kind kind = Kind::Ground;
    // Ground and bridge: the riding surface's centre; the others: the middle of the base.
    glm::vec3 position{0.0f};
    // Ground, bridge: width, thickness, length. Ramp and the stunt pieces: width, height at the
    // lip, length. Wall: width, height, thickness.
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
    std::string surface; // grass, dirt, asphalt, wood or stone; empty: the kind's own
};

struct LevelCamera {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
};

struct LevelCheckpoint {
    LevelPlacement at;   // the marker: where the guide arrow points and a reset returns to
    float width = 8.0f;  // m between the gate's posts
};

struct LevelHealthKit {
    glm::vec3 position{0.0f};
    float heal = 30.0f;
};

struct LevelRampCut {
    LevelBox trigger;
    std::string camera; // name of an entry of `cameras`
};

struct LevelProp {
    std::string kind; // crate, barrel, cone, rock, tree, bush, post
    LevelPlacement at;
    bool solid = true;
};

struct LevelBrakeZone {
    LevelBox volume;
    float speed = 15.0f; // km/h an AI rider slows to inside
};

struct LevelRoute {
    std::string name;
    std::vector<glm::vec3> waypoints;
    std::vector<LevelBrakeZone> brakeZones;
};

struct LevelAiRider {
    LevelPlacement start;
    std::string route; // name of an entry of `routes`
    std::optional<float> maximumSpeed; // km/h the rider holds to; unset, its temperament's own
};

struct LevelLaps {
    int count = 2;
    LevelBox line;    // the lap line
    LevelBox checker; // the direction checker just before it
};

// Scenery that moves by itself. Each kind reads only its own settings.
struct LevelAnimated {
    enum class Kind { Bird, Sign, Water, Car };
    Kind kind = Kind::Bird;
    LevelPlacement at;
    float speed = 2.5f;     // m/s: a bird's flight (default 2.5), a car's drive (default 5)
    float bob = 1.0f;       // bird: m up and down
    float bobRate = 1.0f;   // bird: radians of the bob per second
    float swing = 10.0f;    // sign: degrees either way
    float period = 1.0f;    // sign: a full swing takes 2π × period s
    glm::vec2 size{4.0f};   // water: width, length (m)
    glm::vec2 flow{0.5f};   // water: texture repeats per second across and along
    glm::vec3 to{0.0f};     // car: where it drives to (it stops 2 m short)
    LevelBox trigger;       // car: riding into it starts the car
};

// Balls held still over the course until a bicycle rides into the trigger: they show and fall.
struct LevelBallDrop {
    LevelBox trigger;
    std::vector<glm::vec3> balls; // where each ball hangs (its middle)
};

// A stunt mission is timed: its score (and its named tricks) must be landed before the time runs
// out.
enum class MissionKind { Untimed, Timed, Survival, Stunt };

struct LevelData {
    std::string file; // the file name, for messages
    // Why the game will not play it ("FILE: FIELD: why" lines); empty for a level that keeps
    // every rule. A refused level keeps its place in its list, so later levels keep their numbers.
    std::string refusal;
    std::string name;
    MissionKind mission = MissionKind::Untimed;
    float time = 60.0f;  // s: a timed mission's limit and the star rating's reference
    std::string missionText;
    int stuntScore = 0;                   // a stunt mission's score to reach
    std::vector<std::string> stuntTricks; // and the tricks it names, each to be landed at least once
    std::optional<LevelCamera> storyCamera;
    LevelPlacement start;
    std::vector<TrackPiece> track;
    std::vector<LevelCheckpoint> checkpoints; // in riding order; the last is the finish
    std::vector<glm::vec3> coins;
    std::vector<LevelHealthKit> healthKits;
    std::vector<LevelBox> fallZones;
    std::vector<LevelCamera> cameras;
    std::vector<LevelRampCut> rampCuts;
    std::vector<LevelProp> props;
    std::vector<LevelRoute> routes;
    std::vector<LevelAiRider> aiRiders;
    std::optional<LevelLaps> laps;
    std::vector<LevelAnimated> animated;
    std::vector<LevelPlacement> hazards; // explosive barrels
    std::optional<LevelCheckpoint> startTape; // a tape across the start, broken by the player's bicycle
    std::vector<LevelBox> curtains;      // riding in fades the screen in from black, once each
    std::vector<LevelBallDrop> ballDrops;
};

// The most a level file may hold, far above what a real level needs (the shipped ones are at most
// 16 KB, with 24 track pieces, 27 coins and 69 props), so that any level that reads is built in
// well under a second and a few megabytes. Past a limit the file is refused naming the field.
constexpr std::size_t kMaxLevelFileBytes = 256 * 1024;
// m: everything lies within this of the origin (the shipped levels within 640 m), every size is at
// most twice it. Wider, the AI riders' navigation mesh takes seconds to build.
constexpr float kLevelReach = 750.0f;
constexpr std::size_t kMaxTrackPieces = 200;
constexpr std::size_t kMaxCheckpoints = 100;
constexpr std::size_t kMaxCoins = 300;
constexpr std::size_t kMaxHealthKits = 50;
constexpr std::size_t kMaxFallZones = 50;
constexpr std::size_t kMaxCameras = 20;
constexpr std::size_t kMaxRampCuts = 20;
constexpr std::size_t kMaxProps = 300;
constexpr std::size_t kMaxRoutes = 8;
constexpr std::size_t kMaxWaypoints = 200; // per route
constexpr std::size_t kMaxBrakeZones = 50; // per route
constexpr std::size_t kMaxAiRiders = 2;
constexpr std::size_t kMaxAnimated = 50;
constexpr std::size_t kMaxHazards = 50;
constexpr std::size_t kMaxCurtains = 50;
constexpr std::size_t kMaxBallDrops = 20;
constexpr std::size_t kMaxBalls = 50; // per drop
constexpr std::size_t kMaxMissionTricks = 10;

// Parses level JSON text; `file` names it in messages. Returns nothing and sets `error` to
// "FILE: FIELD: why" when a field is missing, malformed or names nothing.
std::optional<LevelData> parseLevel(const std::string& text, const std::string& file, std::string& error);
// Reads and parses a level file.
std::optional<LevelData> loadLevelFile(const std::string& path, std::string& error);

// The track kinds by their names in a level file, both ways.
std::optional<TrackPiece::Kind> trackKindNamed(const std::string& name);
const char* trackKindName(TrackPiece::Kind kind);

// The prop kinds and track surfaces a level may name.
bool isPropKind(const std::string& kind);
bool isSurface(const std::string& surface);

} // namespace vd
