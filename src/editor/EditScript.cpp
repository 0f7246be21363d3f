/*
 * Runs a level-editing script, one command per line, against a LevelDocument. Each line is split
 * into words, the first word picks the command, and the rest are read strictly left to right as
 * its arguments. A missing or malformed word throws a LineError from inside the reading helpers;
 * EditScript::run catches it and returns its text, just as it returns the text from a document
 * edit, and an empty text means success. The script stops at the first line that gives a reason,
 * with the edits of earlier lines still in the document.
 */
#include "editor/EditScript.h"

#include "editor/PlayerLevels.h"
#include "editor/Quoted.h"
#include "editor/TestRide.h"
#include "platform/core/NumberText.h"
#include "platform/os/RegularFile.h"

#include <array>
#include <ostream>
#include <sstream>
#include <vector>

namespace vd {
namespace {

constexpr std::size_t kLargestScript = 1024 * 1024; // bytes
constexpr NumberRange kAnyFigure{-1e6, 1e6};
constexpr double kDefaultRideSeconds = 120.0;
constexpr double kLongestRide = 3600.0; // s

// A failed word: why, thrown up to the line.
struct LineError {
    std::string why;
};

// Throws instead of returning an optional, so the result can be assigned directly. The kinds in
// the message are typed by hand, so a new one has to be added there as well.
TrackPiece::Kind trackKind(const std::string& name) {
    if (const std::optional<TrackPiece::Kind> kind = trackKindNamed(name)) return *kind;
    throw LineError{"no track piece of the kind " + inQuotes(name) + " (ground, ramp, wall, bridge, kicker, tabletop, hip, quarterPipe)"};
}

MissionKind missionKind(const std::string& name) {
    if (name == "untimed") return MissionKind::Untimed;
    if (name == "timed") return MissionKind::Timed;
    if (name == "survival") return MissionKind::Survival;
    if (name == "stunt") return MissionKind::Stunt;
    throw LineError{"a mission is untimed, timed, survival or stunt, not " + inQuotes(name)};
}

} // namespace

// The words of one line, read in order; a missing or malformed word throws.
class Words {
public:
    // Splits on whitespace, so tabs, repeated spaces and a trailing carriage return vanish. Quote
    // marks have no special meaning and stay part of their word.
    explicit Words(const std::string& line) {
        std::istringstream in(line);
        for (std::string w; in >> w;) words_.push_back(w);
    }
    bool done() const { return next_ >= words_.size(); }
    // Past the end this gives a static empty string, so callers can compare the next word with a
    // keyword without checking done() first.
    const std::string& peek() const {
        static const std::string none;
        return done() ? none : words_[next_];
    }
    std::string word(const char* what) {
        if (done()) throw LineError{std::string("missing ") + what};
        return words_[next_++];
    }
    // The rest of the line as one text.
    std::string rest() {
        // Words are joined with single spaces, so "Big   Hill" comes back as "Big Hill". This uses
        // up the line, which is why commands ending in free text don't call finish().
        std::string text;
        while (!done()) text += (text.empty() ? "" : " ") + words_[next_++];
        return text;
    }
    double number(const char* what, NumberRange range = kAnyFigure) {
        const std::string w = word(what);
        const std::optional<double> n = parseNumber(w, range);
        if (!n) throw LineError{std::string(what) + " must be " + range.describe() + ", not " + inQuotes(w)};
        return *n;
    }
    float figure(const char* what) { return static_cast<float>(number(what)); }
    // The braces matter: they guarantee that x, y and z are read in that order, which ordinary
    // function arguments would not.
    glm::vec3 point() { return {figure("x"), figure("y"), figure("z")}; }
    // The range is checked before the cast, so -1 is refused instead of wrapping round to a huge
    // index.
    std::size_t index(const char* what) { return static_cast<std::size_t>(number(what, {0, 1e6, true})); }
    PieceRef ref() {
        const std::string name = word("a piece (start, or a kind and its number)");
        const std::optional<PieceKind> kind = pieceKindNamed(name);
        if (!kind) throw LineError{"no piece of the kind " + inQuotes(name) + " (start, track, gate, coin, healthKit, fallZone, prop, hazard)"};
        // The start takes no number. In "move start 0 0 5" all three figures are the position,
        // while in "move gate 2 0 0 5" the 2 picks the gate.
        return {*kind, *kind == PieceKind::Start ? 0 : index("the piece's number")};
    }
    // "KEY VALUE" settings after the positions, each read by `read` (which takes the value words).
    template <typename Read> void settings(Read read) {
        // Runs to the end of the line, so no finish() is needed afterwards. Settings may come in
        // any order, and a repeated one overwrites the earlier value: "yaw 10 yaw 90" leaves 90.
        while (!done()) {
            const std::string key = word("a setting");
            if (!read(key)) throw LineError{"no setting " + inQuotes(key) + " here"};
        }
    }
    void finish() {
        if (!done()) throw LineError{"unexpected " + inQuotes(peek())};
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

EditScript::EditScript(LevelDocument& document, std::string defaultName, std::ostream& out)
    : document_(document), defaultName_(std::move(defaultName)), out_(out) {}

std::string EditScript::run(const std::string& line) {
    // Everything from the first # is dropped, even inside a name: "name Track #1" sets "Track".
    // Without a # the whole line is kept.
    Words words(line.substr(0, line.find('#')));
    if (words.done()) return {};
    try {
        const std::string command = words.word("a command");
        if (command == "name") return document_.setName(words.rest());
        if (command == "mission") {
            const MissionKind kind = missionKind(words.word("the mission's kind"));
            // The time is required for every kind, untimed included, because the words after it
            // are taken as free text.
            const float time = static_cast<float>(words.number("the mission's time", {0.1, 1e6}));
            return document_.setMission(kind, time, words.rest());
        }
        if (command == "stunt-goal") {
            const int score = static_cast<int>(words.number("the score", {1, 1e6, true}));
            std::vector<std::string> tricks;
            std::istringstream names(words.rest());
            // Commas separate the tricks, so a trick's name may contain spaces. "back flip ,
            // manual" gives "back flip" and "manual": std::ws skips the spaces in front and the
            // inner loop trims those behind.
            for (std::string trick; std::getline(names >> std::ws, trick, ',');) {
                while (!trick.empty() && trick.back() == ' ') trick.pop_back();
                tricks.push_back(trick);
            }
            return document_.setStuntGoal(score, std::move(tricks));
        }
        if (command == "grid") {
            document_.grid = static_cast<float>(words.number("the grid", {0, 100}));
            words.finish();
            return {};
        }
        if (command == "place") return place(words);
        if (command == "move" || command == "rotate" || command == "resize" || command == "delete") {
            const PieceRef ref = words.ref();
            std::string why;
            if (command == "move") why = document_.move(ref, words.point());
            else if (command == "rotate") why = document_.rotate(ref, words.figure("the yaw"));
            else if (command == "resize") {
                // A single figure fills all three components, so "resize gate 1 6" passes 6, 6, 6.
                // Once a second figure is given the third is required too.
                glm::vec3 size{words.figure("the width")};
                if (!words.done()) size = {size.x, words.figure("the height"), words.figure("the length")};
                why = document_.resize(ref, size);
            } else why = document_.remove(ref);
            words.finish();
            return why;
        }
        if (command == "laps") {
            // Looks at the word before reading it, since number() would reject "off". No value
            // then stands for laps being off.
            const bool off = words.peek() == "off";
            const std::optional<int> count = off ? std::nullopt : std::optional(static_cast<int>(words.number("the laps", {1, 99, true})));
            if (off) words.word("off");
            words.finish();
            return document_.setLaps(count);
        }
        if (command == "undo") return steps(words, &LevelDocument::undo, "undo");
        if (command == "redo") return steps(words, &LevelDocument::redo, "redo");
        if (command == "validate") {
            words.finish();
            // Findings are only printed. The line still succeeds, so a script can validate halfway
            // through and carry on.
            for (const std::string& finding : document_.findings()) out_ << "finding: " << finding << '\n';
            out_ << "validate: " << document_.findings().size() << (document_.findings().size() == 1 ? " finding" : " findings") << '\n';
            return {};
        }
        if (command == "save") return save(words);
        if (command == "test-ride") return testRide(words);
        return "no command " + inQuotes(command);
    } catch (const LineError& e) {
        // Only LineError is turned into a reason; any other exception passes through to the
        // caller.
        return e.why;
    }
}

std::string EditScript::place(Words& words) {
    const std::string kindName = words.word("what to place");
    const std::optional<PieceKind> kind = pieceKindNamed(kindName);
    if (!kind) throw LineError{"nothing called " + inQuotes(kindName) + " to place"};
    float yaw = 0.0f;
    // The comma expression stores the yaw and then yields true. False tells settings() that the
    // key is unknown, which makes it throw.
    const auto yawSetting = [&](const std::string& key) { return key == "yaw" ? (yaw = words.figure("the yaw"), true) : false; };
    switch (*kind) {
    case PieceKind::Start: {
        const glm::vec3 at = words.point();
        words.settings(yawSetting);
        return document_.setStart({at, yaw});
    }
    case PieceKind::Track: {
        TrackPiece piece;
        piece.kind = trackKind(words.word("the track piece's kind"));
        // "after" takes the place of the three coordinates. The position then keeps its default
        // and placeTrack is told through its second argument.
        const bool after = words.peek() == "after";
        if (after) words.word("after");
        else piece.position = words.point();
        bool sized = false;
        words.settings([&](const std::string& key) {
            if (key == "size") return piece.size = words.point(), sized = true;
            if (key == "surface") return piece.surface = words.word("the surface"), true;
            return yawSetting(key);
        });
        // Checked only after all settings are read, since size may come anywhere among them, and
        // before the document is touched.
        if (!sized) throw LineError{"a track piece needs its size (size W H L)"};
        if (!piece.surface.empty() && !isSurface(piece.surface)) throw LineError{"no surface called " + inQuotes(piece.surface)};
        piece.yaw = yaw;
        return document_.placeTrack(piece, after);
    }
    case PieceKind::Gate: {
        LevelCheckpoint gate{{words.point(), 0.0f}};
        // Stays empty unless "at" is given, so placeGate can tell "no place named" from place 0.
        std::optional<std::size_t> at;
        words.settings([&](const std::string& key) {
            if (key == "width") return gate.width = static_cast<float>(words.number("the width", {0.5, 100})), true;
            if (key == "at") return at = words.index("the gate's place"), true;
            return yawSetting(key);
        });
        gate.at.yaw = yaw;
        return document_.placeGate(gate, at);
    }
    case PieceKind::Coin: {
        const glm::vec3 at = words.point();
        // A coin has no settings, so even a yaw is refused here.
        words.finish();
        return document_.placeCoin(at);
    }
    case PieceKind::HealthKit: {
        LevelHealthKit kit{words.point()};
        words.settings([&](const std::string& key) { return key == "heal" ? (kit.heal = static_cast<float>(words.number("the heal", {1, 100})), true) : false; });
        return document_.placeHealthKit(kit);
    }
    case PieceKind::FallZone: {
        LevelBox zone{words.point()};
        bool sized = false;
        words.settings([&](const std::string& key) { return key == "size" ? (zone.size = words.point(), sized = true) : yawSetting(key); });
        if (!sized) throw LineError{"a fall zone needs its size (size W H L)"};
        zone.yaw = yaw;
        return document_.placeFallZone(zone);
    }
    case PieceKind::Prop: {
        LevelProp prop{words.word("the prop's kind"), {words.point(), 0.0f}};
        words.settings([&](const std::string& key) {
            if (key != "solid") return yawSetting(key);
            const std::string solid = words.word("true or false");
            if (solid != "true" && solid != "false") throw LineError{"solid is true or false, not " + inQuotes(solid)};
            // The comparison's result is stored first; the value returned is true, even for "solid
            // false", because the key was recognised.
            return prop.solid = solid == "true", true;
        });
        prop.at.yaw = yaw;
        return document_.placeProp(prop);
    }
    case PieceKind::Hazard: {
        const glm::vec3 at = words.point();
        words.settings(yawSetting);
        return document_.placeHazard({at, yaw});
    }
    }
    return {};
}

// Undo and redo share this loop through the member pointer. Steps already taken are kept when it
// runs out: "undo 5" with three edits to undo takes back three, then fails with "nothing to undo
// after 3 of 5 steps".
std::string EditScript::steps(Words& words, bool (LevelDocument::*step)(), const char* what) {
    const std::size_t count = words.done() ? 1 : static_cast<std::size_t>(words.number("the steps", {1, 1e6, true}));
    words.finish();
    for (std::size_t i = 0; i < count; ++i)
        if (!(document_.*step)()) return std::string("nothing to ") + what + " after " + std::to_string(i) + " of " + std::to_string(count) + " steps";
    return {};
}

std::string EditScript::save(Words& words) {
    const std::string name = words.done() ? defaultName_ : words.rest();
    std::string error;
    const std::optional<SavedLevel> saved = savePlayerLevel(document_, name, error);
    if (!saved) return "not saved: " + error;
    // A level saved as a draft still counts as success; only the printed line tells the two apart.
    out_ << (saved->draft ? "saved as a draft (not published: " + std::to_string(document_.findings().size()) + " findings): " : "saved: ")
         << saved->path << '\n';
    return {};
}

std::string EditScript::testRide(Words& words) {
    const double seconds = words.done() ? kDefaultRideSeconds : words.number("the seconds", {1, kLongestRide});
    words.finish();
    if (!document_.publishable()) return "the level has findings to fix before it can be ridden (validate lists them)";
    // The vd:: is needed because the member function of the same name hides the free one.
    const TestRideResult result = vd::testRide(document_.level(), seconds);
    out_ << "test ride: " << describe(result) << '\n';
    // The line fails only if the ride did not run. How it went appears only in the printed
    // description.
    return result.ran ? std::string() : "the test ride did not run";
}

// Returns 0 when every line succeeded, 1 at the first failed line and 2 when the script can't be
// read. The file is read whole before the first command, so in that last case the document is
// unchanged.
int runEditScript(LevelDocument& document, const std::string& defaultName, const std::string& scriptPath, std::ostream& out, std::ostream& err) {
    std::optional<std::string> text;
    try {
        text = readRegularFile(scriptPath, kLargestScript);
    } catch (const std::exception& e) {
        err << "error: " << quotedText(scriptPath) << ": cannot be read: " << e.what() << '\n';
        return 2;
    }
    if (!text) {
        err << "error: " << quotedText(scriptPath) << ": cannot be read: no such file\n";
        return 2;
    }
    EditScript script(document, defaultName, out);
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number reported matches the one a text editor
        // shows.
        ++number;
        if (const std::string why = script.run(line); !why.empty()) {
            err << quotedText(scriptPath) << ":" << number << ": " << quotedText(why, 4 * kQuotedTextLimit) << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace vd
