#pragma once
// Runs an automation script: one command per line, '#' starts a comment. The whole script is
// checked before anything runs; a failed expectation stops the run naming the line.
#include "platform/core/Engine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vd {

struct ScriptLine {
    int number = 0;          // 1-based line in the file
    std::string text;        // the line as written, trimmed
    std::string command;
    std::vector<std::string> args;
};

// What a command sees each time it runs; `first` is true on its first frame.
struct ScriptStep {
    const ScriptLine& line;
    bool first;
    double startTime;          // scaled game time when the command began, s
    std::int64_t startFrame;
};

struct ScriptOutcome {
    enum class Status { Done, Waiting, Failed } status = Status::Done;
    std::string message; // why it failed
    static ScriptOutcome done() { return {}; }
    static ScriptOutcome waiting() { return {Status::Waiting, {}}; }
    static ScriptOutcome failed(std::string why) { return {Status::Failed, std::move(why)}; }
};

struct ScriptCommand {
    int minArgs = 0;
    int maxArgs = 0;
    std::string usage;
    // Checks the arguments before the script runs; returns an error text or empty.
    std::function<std::string(const ScriptLine&)> validate;
    std::function<ScriptOutcome(const ScriptStep&)> run;
};

class ScriptRunner : public EngineSystem {
public:
    // Commands are global: the engine layers register theirs (the UI layer adds press, click, ...).
    static void registerCommand(const std::string& name, ScriptCommand command);
    static bool hasCommand(const std::string& name);

    // Parses a script; on an error returns nothing and sets `error` to "FILE:LINE: TEXT: why".
    static std::optional<std::vector<ScriptLine>> parse(const std::string& source, const std::string& fileName,
                                                        std::string& error);
    static std::optional<ScriptRunner> load(const std::string& path, std::string& error);

    ScriptRunner(std::vector<ScriptLine> lines, std::string fileName);

    void pollInput() override;
    bool finished() const { return next_ >= lines_.size() || failed_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }
    // A script's end quits a headless run.
    void setQuitAtEnd(bool quit) { quitAtEnd_ = quit; }
    // The run has ended (the script's `quit`, the results of a headless --autopilot run, --frames,
    // --max-seconds, a closed window): a line left that acts or checks fails the script, naming the
    // first. The line running then has run, and waits have nothing left to do: a `wait` cut short by
    // the end is how a script waits for it.
    void runEnded();

private:
    static std::map<std::string, ScriptCommand>& commands();
    static void registerBuiltIns();

    std::vector<ScriptLine> lines_;
    std::string fileName_;
    std::size_t next_ = 0;
    bool started_ = false;
    double startTime_ = 0.0;
    std::int64_t startFrame_ = 0;
    bool failed_ = false;
    bool quitAtEnd_ = true;
    std::string failure_;
};

// The object at a path of names from a scene root ("Canvas/MainMenu/Play"), shown or hidden.
GameObject* findObjectByPath(const std::string& path);

} // namespace vd
