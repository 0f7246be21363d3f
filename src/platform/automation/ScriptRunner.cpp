/*
 * Turns script text into checked lines and runs them in step with the engine's frames. Command
 * names lead to their checks and actions through one table shared by all runners, so a command
 * from another layer must be registered before a script that uses it is parsed. Parsing stops at
 * the first bad line and then yields no runner. After that, polling carries out lines in order
 * until one waits, fails or asks to quit, and the check at the end of the run fails a script that
 * still has a line to act on.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/os/RegularFile.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace vd {
namespace {

// The carriage return is cut as well, so scripts with Windows line ends parse the same. A blank
// line gives an empty string.
std::string trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// What `wait` and `frames` take: up to an hour of game time, or as many frames as --frames.
constexpr NumberRange kWaitSeconds{0.0, 3600.0};
constexpr NumberRange kWaitFrames{0.0, 1e8, true};

// The returned check reads the first argument without looking whether it exists; parse has
// compared the argument count with minArgs by then.
std::function<std::string(const ScriptLine&)> needsNumber(NumberRange range) {
    return [range](const ScriptLine& line) { return checkNumber(line.args[0], range); };
}

// A script is a text file of commands; anything larger is not one.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// "FILE:LINE: TEXT: why", one line however long the script's line is.
std::string lineMessage(const std::string& fileName, const ScriptLine& line, const std::string& why) {
    return fileName + ":" + std::to_string(line.number) + ": " + quotedText(line.text) + ": " + quotedText(why, 4 * kQuotedTextLimit);
}

// A path that leads to no object fails both expectations, so a misspelled path cannot pass as
// hidden.
ScriptOutcome expectVisibility(const ScriptStep& step, bool shown) {
    const std::string& path = step.line.args[0];
    GameObject* object = findObjectByPath(path);
    if (!object) return ScriptOutcome::failed("no object at '" + path + "'");
    if (object->activeInHierarchy() != shown)
        return ScriptOutcome::failed("'" + path + "' is " + (shown ? "hidden" : "shown"));
    return ScriptOutcome::done();
}

} // namespace

// The table is built on the first call, so registering does not depend on the order in which
// static objects are set up.
std::map<std::string, ScriptCommand>& ScriptRunner::commands() {
    static std::map<std::string, ScriptCommand> all;
    return all;
}

// A name registered again replaces the earlier command. The built-in ones go in at the first parse
// or hasCommand, and replace a command of the same name registered before that.
void ScriptRunner::registerCommand(const std::string& name, ScriptCommand command) {
    commands()[name] = std::move(command);
}

bool ScriptRunner::hasCommand(const std::string& name) {
    registerBuiltIns();
    return commands().count(name) > 0;
}

void ScriptRunner::registerBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    registerCommand("wait", {1, 1, "wait <seconds>", needsNumber(kWaitSeconds), [](const ScriptStep& step) {
        // The dereference relies on validate having accepted the same text with the same range.
        // The 1e-9 below forgives rounding in the summed frame times. With frames of 0.02 s, `wait
        // 0.05` is done on the third poll after the one that began it, at 0.06 s.
        const double seconds = *parseNumber(step.line.args[0], kWaitSeconds);
        // Scaled game time, as the game's own timers count it.
        return Time::time() - step.startTime + 1e-9 >= seconds ? ScriptOutcome::done() : ScriptOutcome::waiting();
    }});
    registerCommand("frames", {1, 1, "frames <n>", needsNumber(kWaitFrames), [](const ScriptStep& step) {
        // The count has already gone up when input is polled, so `frames 1` begun in frame 10 is
        // done in frame 11, and `frames 0` is done at once.
        const auto frames = static_cast<std::int64_t>(*parseNumber(step.line.args[0], kWaitFrames));
        return Time::frameCount() - step.startFrame >= frames ? ScriptOutcome::done() : ScriptOutcome::waiting();
    }});
    registerCommand("key", {2, 2, "key <name> down|up|press",
        [](const ScriptLine& line) -> std::string {
            const std::string& action = line.args[1];
            return action == "down" || action == "up" || action == "press" ? "" : "the action must be down, up or press";
        },
        [](const ScriptStep& step) {
            const std::string& key = step.line.args[0];
            const std::string& action = step.line.args[1];
            // The check at parse time left three possible actions, so what is neither press nor
            // down here is up.
            if (action == "press")
                Input::tapKey(key);
            else
                Input::setKey(key, action == "down");
            return ScriptOutcome::done();
        }});
    registerCommand("expect-scene", {1, 1, "expect-scene <name>", nullptr, [](const ScriptStep& step) {
        const Scene* scene = SceneManager::get().activeScene();
        const std::string actual = scene ? scene->name() : "(none)";
        if (actual == step.line.args[0]) return ScriptOutcome::done();
        return ScriptOutcome::failed("the active scene is " + actual);
    }});
    registerCommand("expect-shown", {1, 1, "expect-shown <object path>", nullptr,
                                     [](const ScriptStep& step) { return expectVisibility(step, true); }});
    registerCommand("expect-hidden", {1, 1, "expect-hidden <object path>", nullptr,
                                      [](const ScriptStep& step) { return expectVisibility(step, false); }});
    registerCommand("quit", {0, 0, "quit", nullptr, [](const ScriptStep&) {
        Engine::current().quit();
        return ScriptOutcome::done();
    }});
}

std::optional<std::vector<ScriptLine>> ScriptRunner::parse(const std::string& source, const std::string& fileName,
                                                           std::string& error) {
    registerBuiltIns();
    std::vector<ScriptLine> lines;
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the file.
        ++number;
        // Without a '#' the search gives npos and substr keeps the whole line. "  key Left press #
        // go" becomes "key Left press".
        const std::string text = trim(raw.substr(0, raw.find('#')));
        if (text.empty()) continue;
        ScriptLine line{number, text, {}, {}};
        std::istringstream words(text);
        words >> line.command;
        for (std::string word; words >> word;) line.args.push_back(word);
        // Sets the caller's error and hands back the empty result, so a failed check can be
        // reported and returned in one statement.
        const auto fail = [&](const std::string& why) {
            error = lineMessage(fileName, line, why);
            return std::nullopt;
        };
        const auto it = commands().find(line.command);
        if (it == commands().end()) return fail("unknown command '" + line.command + "'");
        const ScriptCommand& command = it->second;
        const int argc = static_cast<int>(line.args.size());
        // Must come before validate: the checks and the commands index args without testing its
        // size.
        if (argc < command.minArgs || argc > command.maxArgs) return fail("usage: " + command.usage);
        if (command.validate)
            if (std::string why = command.validate(line); !why.empty()) return fail(why);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
    std::optional<std::string> source;
    try {
        source = readRegularFile(path, kMaxScriptBytes);
        // Thrown so that a missing file gets its message from the same handler as a failed read.
        if (!source) throw std::runtime_error("no such file");
    } catch (const std::exception& why) {
        error = path + ": cannot read the script: " + why.what();
        return std::nullopt;
    }
    auto lines = parse(*source, path, error);
    if (!lines) return std::nullopt;
    return ScriptRunner(std::move(*lines), path);
}

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, std::string fileName)
    : lines_(std::move(lines)), fileName_(std::move(fileName)) {}

// The engine calls this once a frame, after raising the frame count and before moving scaled time
// on. Commands that finish at once therefore run together in a single frame.
void ScriptRunner::pollInput() {
    // Run commands until one has to wait for later frames.
    while (!failed_ && next_ < lines_.size()) {
        const ScriptLine& line = lines_[next_];
        const bool first = !started_;
        // The start is noted once per line; a waiting line is run again on later polls with the
        // same start time and frame to measure from.
        if (first) {
            started_ = true;
            startTime_ = Time::time();
            startFrame_ = Time::frameCount();
        }
        // The lookup throws for an unknown name, so lines given to the constructor directly must
        // have passed parse.
        const ScriptOutcome outcome = commands().at(line.command).run({line, first, startTime_, startFrame_});
        // next_ stays and started_ remains set, so the next poll resumes this same line.
        if (outcome.status == ScriptOutcome::Status::Waiting) return;
        if (outcome.status == ScriptOutcome::Status::Failed) {
            // next_ is left on the failed line, and the flag keeps the loop from running it again
            // if another frame is polled.
            failed_ = true;
            failure_ = lineMessage(fileName_, line, outcome.message);
            Log::error("script failed: ", failure_);
            Engine::current().quit();
            return;
        }
        started_ = false;
        ++next_;
        // Lines after a `quit` must not run in the same poll. They stay behind next_ for runEnded
        // to find.
        if (Engine::current().quitRequested()) return;
    }
    // An empty script gets here on its first poll and quits straight away.
    if (quitAtEnd_ && next_ >= lines_.size()) Engine::current().quit();
}

void ScriptRunner::runEnded() {
    if (failed_) return;
    const auto isWait = [](const ScriptLine& line) { return line.command == "wait" || line.command == "frames"; };
    // The line running may have finished in the last frame (a screenshot taken as it was drawn).
    const std::size_t firstNotBegun = std::min(next_ + (started_ ? 1 : 0), lines_.size());
    const auto left = std::find_if_not(lines_.begin() + static_cast<std::ptrdiff_t>(firstNotBegun), lines_.end(), isWait);
    if (left == lines_.end()) return;
    failed_ = true;
    failure_ = lineMessage(fileName_, *left, "not run: the run ended before it");
    Log::error("script failed: ", failure_);
}

// "Canvas/MainMenu/Play" looks for a root named Canvas and asks its transform for "MainMenu/Play".
// If several roots share the name, one without the rest of the path is passed over and the first
// match wins. Returns null when nothing matches.
GameObject* findObjectByPath(const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    SceneManager::get().forEachObject([&](GameObject& object) {
        // The walk is not broken off after a match, so `found` is tested first to keep a later
        // object from replacing it.
        if (found || object.transform().parent() || object.name() != rootName || object.destroyQueued()) return;
        if (slash == std::string::npos) {
            found = &object;
        } else if (Transform* t = object.transform().find(path.substr(slash + 1))) {
            found = &t->gameObject();
        }
    });
    return found;
}

} // namespace vd
