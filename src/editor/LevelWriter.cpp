/*
 * Turns a level into the text of its JSON file. writeLevel() builds one tree, in the insertion
 * order that ordered_json keeps, with small helpers for the shapes that recur. Optional lists that
 * are empty and optional values that are not set are left out. The dump then goes through
 * numbersOnOneLine(), which folds vectors onto one line. The text has to parse again, as
 * levelFindings() checks a level by reading it back.
 */
#include "editor/LevelWriter.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace vd {
namespace {

using nlohmann::ordered_json;

// A float is widened to JSON's double, so 0.1f is written as 0.10000000149011612 and reads back as
// the same float. A value that is not finite is dumped as null.
ordered_json vec(glm::vec3 v) { return ordered_json::array({v.x, v.y, v.z}); }
ordered_json vec(glm::vec2 v) { return ordered_json::array({v.x, v.y}); }

// The braces make an object only because each entry is a pair that starts with a text; one entry
// of another shape would turn the whole into an array.
ordered_json placement(const LevelPlacement& p) { return {{"position", vec(p.position)}, {"yaw", p.yaw}}; }
ordered_json box(const LevelBox& b) { return {{"position", vec(b.position)}, {"size", vec(b.size)}, {"yaw", b.yaw}}; }
ordered_json camera(const LevelCamera& c, bool named) {
    ordered_json out;
    if (named) out["name"] = c.name;
    out["position"] = vec(c.position);
    out["lookAt"] = vec(c.lookAt);
    return out;
}
ordered_json gate(const LevelCheckpoint& c) { return {{"position", vec(c.at.position)}, {"yaw", c.at.yaw}, {"width", c.width}}; }

const char* missionName(MissionKind kind) {
    switch (kind) {
    case MissionKind::Untimed: return "untimed";
    case MissionKind::Timed: return "timed";
    case MissionKind::Survival: return "survival";
    case MissionKind::Stunt: return "stunt";
    }
    return "untimed";
}

ordered_json animated(const LevelAnimated& a) {
    using Kind = LevelAnimated::Kind;
    // Indexed by the enum's value, so the order must follow LevelAnimated::Kind and a new kind
    // needs its name here.
    static constexpr const char* kinds[] = {"bird", "sign", "water", "car"};
    ordered_json out{{"kind", kinds[static_cast<int>(a.kind)]}, {"position", vec(a.at.position)}, {"yaw", a.at.yaw}};
    // Only the fields of the entry's own kind are written; values held in the others do not
    // survive saving.
    switch (a.kind) {
    case Kind::Bird: out.update({{"speed", a.speed}, {"bob", a.bob}, {"bobRate", a.bobRate}}); break;
    case Kind::Sign: out.update({{"swing", a.swing}, {"period", a.period}}); break;
    case Kind::Water: out.update({{"size", vec(a.size)}, {"flow", vec(a.flow)}}); break;
    case Kind::Car: out.update({{"speed", a.speed}, {"to", vec(a.to)}, {"trigger", box(a.trigger)}}); break;
    }
    return out;
}

// Each entry of `list` written by `write`, under `key`; an empty optional list is left out.
template <typename T, typename Write> void list(ordered_json& out, const char* key, const std::vector<T>& list, Write write, bool always = false) {
    // With `always` an empty list is written as [], which keeps its key in the file, as for track
    // and checkpoints.
    if (list.empty() && !always) return;
    ordered_json array = ordered_json::array();
    for (const T& entry : list) array.push_back(write(entry));
    out[key] = std::move(array);
}

// The dump with each list of numbers on one line ("[0.0, 1.5, 20.0]"), as a level file is written by hand.
std::string numbersOnOneLine(const std::string& text) {
    // After the first number, brackets, braces and quotes are ruled out, so lists of objects,
    // texts or lists stay as dumped. An empty [] has no white space inside and is left too.
    static const std::regex numbers(R"(\[\s+(-?[0-9][^\[\]{}"]*?)\s+\])");
    static const std::regex gap(R"(,\s+)");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), numbers), end; it != end; ++it) {
        // Copies the text between the previous match and this one. The append after the loop adds
        // the tail, or the whole text when nothing matched.
        out.append(last, (*it)[0].first);
        out += "[" + std::regex_replace((*it)[1].str(), gap, ", ") + "]";
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

} // namespace

std::string writeLevel(const LevelData& level) {
    ordered_json out;
    out["name"] = level.name;
    out["mission"] = {{"kind", missionName(level.mission)}, {"time", level.time}, {"text", level.missionText}};
    // A level switched away from a stunt mission may still hold a score and tricks; they stay out
    // of the file.
    if (level.mission == MissionKind::Stunt) {
        out["mission"]["score"] = level.stuntScore;
        list(out["mission"], "tricks", level.stuntTricks, [](const std::string& trick) { return trick; });
    }
    if (level.storyCamera) out["storyCamera"] = camera(*level.storyCamera, false);
    out["start"] = placement(level.start);
    list(out, "track", level.track, [](const TrackPiece& t) {
        ordered_json piece{{"kind", trackKindName(t.kind)}, {"position", vec(t.position)}, {"size", vec(t.size)}, {"yaw", t.yaw}};
        if (!t.surface.empty()) piece["surface"] = t.surface;
        return piece;
    }, true);
    list(out, "checkpoints", level.checkpoints, gate, true);
    list(out, "coins", level.coins, [](glm::vec3 c) { return vec(c); });
    list(out, "healthKits", level.healthKits, [](const LevelHealthKit& k) { return ordered_json{{"position", vec(k.position)}, {"heal", k.heal}}; });
    list(out, "fallZones", level.fallZones, box);
    list(out, "cameras", level.cameras, [](const LevelCamera& c) { return camera(c, true); });
    list(out, "rampCuts", level.rampCuts, [](const LevelRampCut& r) { return ordered_json{{"trigger", box(r.trigger)}, {"camera", r.camera}}; });
    list(out, "props", level.props, [](const LevelProp& p) {
        return ordered_json{{"kind", p.kind}, {"position", vec(p.at.position)}, {"yaw", p.at.yaw}, {"solid", p.solid}};
    });
    list(out, "routes", level.routes, [](const LevelRoute& r) {
        ordered_json route{{"name", r.name}};
        list(route, "waypoints", r.waypoints, [](glm::vec3 w) { return vec(w); }, true);
        list(route, "brakeZones", r.brakeZones, [](const LevelBrakeZone& z) {
            ordered_json zone = box(z.volume);
            zone["speed"] = z.speed;
            return zone;
        });
        return route;
    });
    list(out, "aiRiders", level.aiRiders, [](const LevelAiRider& a) {
        ordered_json rider{{"start", placement(a.start)}, {"route", a.route}};
        if (a.maximumSpeed) rider["maximumSpeed"] = *a.maximumSpeed;
        return rider;
    });
    if (level.laps) out["laps"] = {{"count", level.laps->count}, {"line", box(level.laps->line)}, {"checker", box(level.laps->checker)}};
    list(out, "animated", level.animated, animated);
    list(out, "hazards", level.hazards, placement);
    if (level.startTape) out["startTape"] = gate(*level.startTape);
    list(out, "curtains", level.curtains, box);
    list(out, "ballDrops", level.ballDrops, [](const LevelBallDrop& d) {
        ordered_json drop{{"trigger", box(d.trigger)}};
        list(drop, "balls", d.balls, [](glm::vec3 b) { return vec(b); }, true);
        return drop;
    });
    // The indent is needed: dump() without one puts no white space after a bracket, and the
    // pattern for number lists would find nothing.
    return numbersOnOneLine(out.dump(2)) + "\n";
}

} // namespace vd
