/*
 * Turns the JSON text of a level into a LevelData, or into one message naming the first field
 * found to break a rule. loadLevelFile fetches the text and passes it to parseLevel, which parses
 * it and hands the document to read. From there a Fields reader wraps each JSON object, checks
 * values as it fetches them and knows the object's path. A broken rule throws a LevelError from
 * whatever depth it is met at, and parseLevel turns it into the message. Cameras and routes are
 * read before the entries that refer to them by name, so that those references can be checked.
 */
#include "scenes/LevelFile.h"

#include "scenes/StuntPieces.h"

#include "platform/core/NumberText.h"
#include "platform/os/RegularFile.h"
#include "scenes/LevelJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace vd {
namespace {

using nlohmann::json;

// A text from the file as a refusal quotes it: at most 80 characters, control characters escaped.
std::string inQuotes(const std::string& text) {
    std::string out = quotedText(text);
    out.insert(out.begin(), '"');
    out += '"';
    return out;
}

// The first fault met, with the path of the field it is in.
struct LevelError {
    // The path from the top of the document, such as track[3].size, or "(top)" for the document
    // itself.
    std::string field;
    std::string why;
};

// Reads fields of one JSON object, naming each by its path for the messages.
class Fields {
public:
    // Keeps a reference to the object, not a copy, so the parsed document must outlive the reader.
    // Once this check has passed, the other methods can look keys up without asking again whether
    // they have an object.
    Fields(const json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) fail("", "expected an object");
    }

    // A key holding null counts as present, so an optional field written as null is refused by its
    // type check instead of getting its fallback.
    bool has(const char* key) const { return object_.contains(key); }
    std::string path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    // An empty key blames the object itself, for faults that belong to no single field. Callers
    // rely on this not returning: the code after a failed check uses the value as if the check had
    // held.
    [[noreturn]] void fail(const std::string& key, const std::string& why) const {
        throw LevelError{key.empty() ? (path_.empty() ? "(top)" : path_) : path(key), why};
    }

    // For nested values that have a reader of their own; it checks that the key is there and
    // leaves the type to that reader.
    const json& required(const char* key) const {
        if (!has(key)) fail(key, "missing");
        return object_.at(key);
    }

    // Without a fallback the field is mandatory. The same convention holds for the other readers
    // that take an optional fallback.
    float number(const char* key, std::optional<float> fallback = std::nullopt) const {
        if (!has(key)) {
            if (!fallback) fail(key, "missing");
            return *fallback;
        }
        return finite(object_.at(key), path(key));
    }
    // The fallback passes through the same test as a value from the file, so it has to be above 0
    // too.
    float positive(const char* key, std::optional<float> fallback = std::nullopt) const {
        const float v = number(key, fallback);
        if (v <= 0.0f) fail(key, "must be greater than 0");
        return v;
    }
    int count(const char* key, int fallback) const {
        if (!has(key)) return fallback;
        const json& v = object_.at(key);
        // 2.0 is refused, since JSON numbers with a fraction part are not stored as integers. The
        // range is tested as long long, before the narrowing to int, so a huge number cannot wrap
        // round into 1 to 99.
        if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 99) fail(key, "expected a whole number from 1 to 99");
        return v.get<int>();
    }
    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        if (!object_.at(key).is_boolean()) fail(key, "expected true or false");
        return object_.at(key).get<bool>();
    }
    std::string text(const char* key, std::optional<std::string> fallback = std::nullopt) const {
        if (!has(key)) {
            if (!fallback) fail(key, "missing");
            return *fallback;
        }
        if (!object_.at(key).is_string()) fail(key, "expected a text");
        return object_.at(key).get<std::string>();
    }
    glm::vec3 vector(const char* key, std::optional<glm::vec3> fallback = std::nullopt) const {
        if (!has(key)) {
            if (!fallback) fail(key, "missing");
            return *fallback;
        }
        return vec3(object_.at(key), path(key));
    }
    // Checks only that both entries are numbers; a caller that needs them positive has to test the
    // signs itself.
    glm::vec2 pair(const char* key, glm::vec2 fallback) const {
        if (!has(key)) return fallback;
        const json& v = object_.at(key);
        if (!v.is_array() || v.size() != 2) fail(key, "expected 2 numbers");
        return {finite(v[0], path(key) + "[0]"), finite(v[1], path(key) + "[1]")};
    }
    glm::vec3 size(const char* key, std::optional<glm::vec3> fallback = std::nullopt) const {
        // A size that is present is read with the Side limit, because vector() would apply the
        // limit for points. A ground piece 1200 m long at the origin is valid: it reaches 600 m
        // each way, though 1200 is too far for a coordinate. An absent size goes to vector() for
        // its fallback or its "missing" message.
        const glm::vec3 v = has(key) ? bounded(object_.at(key), path(key), Bound::Side) : vector(key, fallback);
        if (v.x <= 0.0f || v.y <= 0.0f || v.z <= 0.0f) fail(key, "every side must be greater than 0");
        return v;
    }
    // Each entry of an array of at most `limit` entries, read by `read(entry, path)`.
    template <typename T, typename Read>
    std::vector<T> list(const char* key, std::size_t limit, Read read, bool required = false) const {
        std::vector<T> out;
        if (!has(key)) {
            if (required) fail(key, "missing");
            return out;
        }
        const json& array = object_.at(key);
        if (!array.is_array()) fail(key, "expected a list");
        // Tested before anything is reserved or read, so an overlong list costs no work on its
        // entries.
        if (array.size() > limit)
            fail(key, "at most " + std::to_string(limit) + " entries, not " + std::to_string(array.size()));
        out.reserve(array.size());
        // The index becomes part of the path given to the entry's reader: the fourth piece of
        // track is read as track[3], and a fault in its size is reported at track[3].size.
        for (std::size_t i = 0; i < array.size(); ++i) out.push_back(read(array[i], path(key) + "[" + std::to_string(i) + "]"));
        return out;
    }

    static float finite(const json& v, const std::string& where) {
        // The magnitude is tested as a double, before the conversion to float. Beyond a million
        // either way a number gets the same refusal as one that is not finite.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > 1e6)
            throw LevelError{where, "expected a finite number"};
        return v.get<float>();
    }
    // A point (m) within the level's reach of the origin, or a size no longer than the level is wide.
    enum class Bound { Point, Side };
    static glm::vec3 vec3(const json& v, const std::string& where) { return bounded(v, where, Bound::Point); }
    // Faults name the single axis, such as start.position[0]. A point is limited in both
    // directions, 750 m either way. A side is limited only upwards, at 1500 m, and size() refuses
    // zero and negative sides.
    static glm::vec3 bounded(const json& v, const std::string& where, Bound bound) {
        if (!v.is_array() || v.size() != 3) throw LevelError{where, "expected 3 numbers [x, y, z]"};
        glm::vec3 out;
        for (int i = 0; i < 3; ++i) {
            const std::string axis = where + "[" + std::to_string(i) + "]";
            out[i] = finite(v[static_cast<std::size_t>(i)], axis);
            if (bound == Bound::Point && std::abs(out[i]) > kLevelReach)
                throw LevelError{axis, "more than " + metres(kLevelReach) + " from the origin"};
            if (bound == Bound::Side && out[i] > 2.0f * kLevelReach) throw LevelError{axis, "longer than " + metres(2.0f * kLevelReach)};
        }
        return out;
    }
    static std::string metres(float m) { return std::to_string(static_cast<int>(std::round(m))) + " m"; }

private:
    const json& object_;
    std::string path_;
};

LevelPlacement placement(const json& v, const std::string& path) {
    const Fields f(v, path);
    // Values in braces are evaluated from left to right, so with several faults in one object the
    // message is the same on each run: here position is blamed before yaw.
    return {f.vector("position"), f.number("yaw", 0.0f)};
}

LevelBox box(const json& v, const std::string& path) {
    const Fields f(v, path);
    return {f.vector("position"), f.size("size"), f.number("yaw", 0.0f)};
}

TrackPiece trackPiece(const json& v, const std::string& path) {
    const Fields f(v, path);
    const std::string name = f.text("kind");
    const std::optional<TrackPiece::Kind> kind = trackKindNamed(name);
    if (!kind) f.fail("kind", "expected ground, ramp, wall, bridge, kicker, tabletop, hip or quarterPipe, not " + inQuotes(name));
    // A missing surface becomes an empty text, which stands for the kind's own surface and
    // therefore skips the name check further down.
    TrackPiece piece{*kind, f.vector("position"), f.size("size"), f.number("yaw", 0.0f), f.text("surface", std::string())};
    // The whole piece stays within reach, so that the level fits the square the game builds
    // scenery and the AI riders' navigation mesh over.
    const glm::vec2 right(std::cos(glm::radians(piece.yaw)), -std::sin(glm::radians(piece.yaw)));
    const glm::vec2 ahead(std::sin(glm::radians(piece.yaw)), std::cos(glm::radians(piece.yaw)));
    const glm::vec2 half = 0.5f * glm::vec2(piece.size.x, piece.size.z);
    // The furthest x and z that the turned rectangle touches. With yaw 90, right is (0, -1) and
    // ahead is (1, 0), so a piece 10 m wide and 100 m long adds 50 m in x and 5 m in z. Centred at
    // x = 700 it reaches exactly 750 m and passes; at x = 701 it reaches 751 m and is refused.
    const glm::vec2 corner = glm::abs(glm::vec2(piece.position.x, piece.position.z)) + glm::abs(right) * half.x + glm::abs(ahead) * half.y;
    // Each axis is held to the limit by itself, which gives a square and not a circle. The extra
    // centimetre absorbs rounding in the sine and cosine for a piece that ends right at the edge.
    // The fault is put on the piece as a whole, since position, size and yaw all contribute to it.
    if (const float reach = std::max(corner.x, corner.y); reach > kLevelReach + 0.01f)
        f.fail("", "reaches " + Fields::metres(reach) + " from the origin, more than " + Fields::metres(kLevelReach));
    if (!piece.surface.empty() && !isSurface(piece.surface)) f.fail("surface", "no surface called " + inQuotes(piece.surface));
    // The stunt shapes have size rules beyond positive sides. The problem comes back as a text,
    // empty when the size will do, and is used as the reason in the message.
    if (isStuntPiece(piece.kind))
        if (const std::string problem = stuntPieceSizeProblem(piece.kind, piece.size); !problem.empty()) f.fail("size", problem);
    return piece;
}

// Entries of the cameras list need a name, because ramp cuts refer to them by it. The story camera
// is a single field, so its name is left empty and one in the file is not read.
LevelCamera camera(const json& v, const std::string& path, bool named) {
    const Fields f(v, path);
    return {named ? f.text("name") : std::string(), f.vector("position"), f.vector("lookAt")};
}

LevelCheckpoint checkpoint(const json& v, const std::string& path) {
    const Fields f(v, path);
    // Also reads the start tape, which has the same shape: a marker and a width, 8 m when not
    // given.
    return {{f.vector("position"), f.number("yaw", 0.0f)}, f.positive("width", 8.0f)};
}

LevelProp prop(const json& v, const std::string& path) {
    const Fields f(v, path);
    LevelProp p{f.text("kind"), {f.vector("position"), f.number("yaw", 0.0f)}, f.flag("solid", true)};
    if (!isPropKind(p.kind)) f.fail("kind", "no prop of the kind " + inQuotes(p.kind));
    return p;
}

LevelRoute route(const json& v, const std::string& path) {
    const Fields f(v, path);
    // Fields::vec3 serves directly as the entry reader, so each waypoint is held within the
    // level's reach. Brake zones are left empty here and filled in once the number of waypoints
    // has been checked.
    LevelRoute r{f.text("name"), f.list<glm::vec3>("waypoints", kMaxWaypoints, Fields::vec3, true), {}};
    if (r.waypoints.size() < 2) f.fail("waypoints", "a route needs at least 2 waypoints");
    r.brakeZones = f.list<LevelBrakeZone>("brakeZones", kMaxBrakeZones, [](const json& z, const std::string& p) {
        const Fields zf(z, p);
        // The box fields and the speed sit side by side in one object, so the same entry is read
        // twice, once as a box and once for its speed.
        return LevelBrakeZone{box(z, p), zf.positive("speed", 15.0f)};
    });
    return r;
}

LevelAnimated animated(const json& v, const std::string& path) {
    const Fields f(v, path);
    using Kind = LevelAnimated::Kind;
    static constexpr std::array<std::pair<const char*, Kind>, 4> kinds{
        {{"bird", Kind::Bird}, {"sign", Kind::Sign}, {"water", Kind::Water}, {"car", Kind::Car}}};
    const std::string name = f.text("kind");
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return name == k.first; });
    if (it == kinds.end()) f.fail("kind", "expected bird, sign, water or car, not " + inQuotes(name));
    LevelAnimated a;
    a.kind = it->second;
    a.at = {f.vector("position"), f.number("yaw", 0.0f)};
    // Only the settings of the kind at hand are read; the others keep the defaults of
    // LevelAnimated and are not checked even if the file has them. A car passes 5 as its own
    // fallback because the member's default of 2.5 is the bird's.
    switch (a.kind) {
    case Kind::Bird:
        a.speed = f.positive("speed", 2.5f);
        a.bob = f.positive("bob", 1.0f);
        a.bobRate = f.positive("bobRate", 1.0f);
        break;
    case Kind::Sign:
        a.swing = f.positive("swing", 10.0f);
        a.period = f.positive("period", 1.0f);
        break;
    case Kind::Water: {
        const glm::vec2 size = f.pair("size", {4.0f, 4.0f});
        // The flow has no such test: zero or negative values are allowed there.
        if (size.x <= 0.0f || size.y <= 0.0f) f.fail("size", "every side must be greater than 0");
        a.size = size;
        a.flow = f.pair("flow", {0.5f, 0.5f});
        break;
    }
    case Kind::Car:
        a.speed = f.positive("speed", 5.0f);
        a.to = f.vector("to");
        // Both the trigger and the destination are mandatory for a car, and the trigger is a
        // nested object with a path of its own, such as animated[2].trigger.
        a.trigger = box(f.required("trigger"), f.path("trigger"));
        break;
    }
    return a;
}

MissionKind missionKind(const Fields& f) {
    // A mission without a kind is untimed, but a kind that is misspelt is refused and does not
    // fall back to it.
    const std::string kind = f.text("kind", std::string("untimed"));
    if (kind == "untimed") return MissionKind::Untimed;
    if (kind == "timed") return MissionKind::Timed;
    if (kind == "survival") return MissionKind::Survival;
    if (kind == "stunt") return MissionKind::Stunt;
    f.fail("kind", "expected untimed, timed, survival or stunt, not " + inQuotes(kind));
}

template <typename T> bool named(const std::vector<T>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
}

template <typename T> void requireUniqueNames(const Fields& f, const char* key, const std::vector<T>& list) {
    // Holds views into the names of the list, which must therefore stay unchanged until the loop
    // is done. The later of two equal names is the one blamed: if entries 0 and 2 match, the fault
    // is at index 2.
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!seen.insert(list[i].name).second)
            f.fail(std::string(key) + "[" + std::to_string(i) + "].name", "the name " + inQuotes(list[i].name) + " is used twice");
}

LevelData read(const json& document, const std::string& file) {
    // The order of the reads below decides which fault a file with several of them is refused for.
    const Fields f(document, "");
    LevelData level;
    level.file = file;
    level.name = f.text("name");
    const Fields mission(f.required("mission"), "mission");
    level.mission = missionKind(mission);
    // Needed for every kind of mission, untimed ones included.
    level.time = mission.positive("time");
    level.missionText = mission.text("text", std::string());
    if (level.mission == MissionKind::Stunt) {
        const float score = mission.positive("score");
        // The score is read as a float, so 1500.5 is caught by comparing it with its floor, 1500.
        // Whole numbers up to 1000000 are exact in a float, so the conversion to int loses
        // nothing.
        if (score != std::floor(score) || score > 1e6f) mission.fail("score", "expected a whole number of points up to 1000000");
        level.stuntScore = static_cast<int>(score);
        // The list may be left out; a stunt mission then asks for the score alone. Whether a trick
        // of that name exists is not checked here.
        level.stuntTricks = mission.list<std::string>("tricks", kMaxMissionTricks, [](const json& v, const std::string& p) {
            if (!v.is_string() || v.get<std::string>().empty()) throw LevelError{p, "expected the name of a trick"};
            return v.get<std::string>();
        });
    }
    // Indexing a const JSON object requires the key to exist, so has() must come first. The same
    // goes for laps and startTape.
    if (f.has("storyCamera")) level.storyCamera = camera(document["storyCamera"], "storyCamera", false);
    // Catches a list of start markers early, to give a clearer message than the placement reader's
    // "expected an object".
    if (f.required("start").is_array()) f.fail("start", "exactly one start marker, an object");
    level.start = placement(f.required("start"), "start");
    level.track = f.list<TrackPiece>("track", kMaxTrackPieces, trackPiece, true);
    if (level.track.empty()) f.fail("track", "a level needs at least one piece of track");
    level.checkpoints = f.list<LevelCheckpoint>("checkpoints", kMaxCheckpoints, checkpoint, true);
    if (level.checkpoints.empty()) f.fail("checkpoints", "a level needs at least the finish checkpoint");
    level.coins = f.list<glm::vec3>("coins", kMaxCoins, Fields::vec3);
    level.healthKits = f.list<LevelHealthKit>("healthKits", kMaxHealthKits, [](const json& v, const std::string& p) {
        const Fields k(v, p);
        return LevelHealthKit{k.vector("position"), k.positive("heal", 30.0f)};
    });
    level.fallZones = f.list<LevelBox>("fallZones", kMaxFallZones, box);
    level.cameras = f.list<LevelCamera>("cameras", kMaxCameras, [](const json& v, const std::string& p) { return camera(v, p, true); });
    // Ramp cuts find their camera by name, so two cameras with one name would make the reference
    // ambiguous. Routes get the same check for the sake of the AI riders.
    requireUniqueNames(f, "cameras", level.cameras);
    level.rampCuts = f.list<LevelRampCut>("rampCuts", kMaxRampCuts, [](const json& v, const std::string& p) {
        const Fields r(v, p);
        return LevelRampCut{box(r.required("trigger"), r.path("trigger")), r.text("camera")};
    });
    // Needs level.cameras to be filled already. Names are compared exactly, upper and lower case
    // included.
    for (std::size_t i = 0; i < level.rampCuts.size(); ++i)
        if (!named(level.cameras, level.rampCuts[i].camera))
            f.fail("rampCuts[" + std::to_string(i) + "].camera", "no camera named " + inQuotes(level.rampCuts[i].camera) + " in cameras");
    level.props = f.list<LevelProp>("props", kMaxProps, prop);
    level.routes = f.list<LevelRoute>("routes", kMaxRoutes, route);
    requireUniqueNames(f, "routes", level.routes);
    level.aiRiders = f.list<LevelAiRider>("aiRiders", kMaxAiRiders, [](const json& v, const std::string& p) {
        const Fields a(v, p);
        // Left unset when the file gives no speed, rather than filled with a number, so that later
        // code can tell "no limit given" from a limit.
        const std::optional<float> pace = a.has("maximumSpeed") ? std::optional(a.positive("maximumSpeed")) : std::nullopt;
        return LevelAiRider{placement(a.required("start"), a.path("start")), a.text("route"), pace};
    });
    for (std::size_t i = 0; i < level.aiRiders.size(); ++i)
        if (!named(level.routes, level.aiRiders[i].route))
            f.fail("aiRiders[" + std::to_string(i) + "].route", "no route named " + inQuotes(level.aiRiders[i].route) + " in routes");
    if (f.has("laps")) {
        const Fields laps(document["laps"], "laps");
        // Laps may be left out as a whole, but once present they need both boxes; only the count
        // has a fallback.
        level.laps = LevelLaps{laps.count("count", 2), box(laps.required("line"), laps.path("line")),
                               box(laps.required("checker"), laps.path("checker"))};
    }
    level.animated = f.list<LevelAnimated>("animated", kMaxAnimated, animated);
    level.hazards = f.list<LevelPlacement>("hazards", kMaxHazards, placement);
    if (f.has("startTape")) level.startTape = checkpoint(document["startTape"], "startTape");
    level.curtains = f.list<LevelBox>("curtains", kMaxCurtains, box);
    level.ballDrops = f.list<LevelBallDrop>("ballDrops", kMaxBallDrops, [](const json& v, const std::string& p) {
        const Fields d(v, p);
        // A drop must have its list of balls, and the test after it refuses a list that is present
        // but empty.
        LevelBallDrop drop{box(d.required("trigger"), d.path("trigger")), d.list<glm::vec3>("balls", kMaxBalls, Fields::vec3, true)};
        if (drop.balls.empty()) d.fail("balls", "a ball drop needs at least one ball");
        return drop;
    });
    return level;
}

} // namespace

namespace {
using Kind = TrackPiece::Kind;
// The one table behind both lookups, so a name and its kind cannot disagree between reading and
// writing. A new kind needs a row here, or files cannot name it and trackKindName calls it
// "ground".
constexpr std::array<std::pair<const char*, Kind>, 8> kTrackKinds{{{"ground", Kind::Ground},
                                                                         {"ramp", Kind::Ramp},
                                                                         {"wall", Kind::Wall},
                                                                         {"bridge", Kind::Bridge},
                                                                         {"kicker", Kind::Kicker},
                                                                         {"tabletop", Kind::Tabletop},
                                                                         {"hip", Kind::Hip},
                                                                         {"quarterPipe", Kind::QuarterPipe}}};
} // namespace

std::optional<TrackPiece::Kind> trackKindNamed(const std::string& name) {
    const auto it = std::find_if(kTrackKinds.begin(), kTrackKinds.end(), [&](const auto& k) { return name == k.first; });
    if (it == kTrackKinds.end()) return std::nullopt;
    return it->second;
}

const char* trackKindName(TrackPiece::Kind kind) {
    const auto it = std::find_if(kTrackKinds.begin(), kTrackKinds.end(), [&](const auto& k) { return kind == k.second; });
    return it == kTrackKinds.end() ? "ground" : it->first;
}

bool isPropKind(const std::string& kind) {
    static constexpr std::array<const char*, 7> kinds{"crate", "barrel", "cone", "rock", "tree", "bush", "post"};
    // Compares the characters, not the pointers, because one side is a std::string. The match is
    // exact, so "Crate" is not a prop kind.
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

bool isSurface(const std::string& surface) {
    static constexpr std::array<const char*, 5> surfaces{"grass", "dirt", "asphalt", "wood", "stone"};
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const char* k) { return surface == k; });
}

// Sets `error` only on failure and leaves it as it was on success, so callers should go by the
// returned value.
std::optional<LevelData> parseLevel(const std::string& text, const std::string& file, std::string& error) {
    JsonFault fault;
    const std::optional<json> document = parseStrictJson(text, fault);
    if (!document) {
        error = file + ": " + fault.field + ": " + fault.why;
        return std::nullopt;
    }
    try {
        // The document lives until this returns, which the Fields readers depend on. The level
        // holds copies of its texts and nothing that points back into the document.
        return read(*document, file);
    } catch (const LevelError& e) {
        // For example "race-02.json: track[3].size: every side must be greater than 0".
        error = file + ": " + e.field + ": " + e.why;
        return std::nullopt;
    }
}

std::optional<LevelData> loadLevelFile(const std::string& path, std::string& error) {
    // Only the file name, without its folders, goes into the messages and into LevelData::file,
    // escaped the same way as quoted texts.
    const std::string file = quotedText(std::filesystem::path(path).filename().string());
    std::optional<std::string> text;
    try {
        // The size limit is applied by the read, before any parsing. An exception is reported in
        // its own words, while an empty result is reported as a file that does not exist.
        text = readRegularFile(path, kMaxLevelFileBytes);
    } catch (const std::exception& why) {
        error = file + ": (top): cannot be read: " + why.what();
        return std::nullopt;
    }
    if (!text) {
        error = file + ": (top): cannot be read: no such file";
        return std::nullopt;
    }
    return parseLevel(*text, file, error);
}

} // namespace vd
