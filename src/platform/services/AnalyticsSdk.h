#pragma once
// The desktop stand-in for the analytics SDK: each logged event becomes one JSON line (time, name,
// parameters) appended to "analytics.jsonl" in the data folder. When the file passes 1 MB it is
// moved to "analytics.jsonl.1" (replacing the older one) and a new file begins, so the log cannot
// grow without bound. A write that fails is logged once per run and never disturbs the game.
// The events of this run are also kept for the run report's "analytics" section.
#include "platform/core/Engine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vd {

class AnalyticsSdk : public EngineSystem {
public:
    using Parameters = std::map<std::string, std::string>;
    struct Event {
        std::string name;
        Parameters parameters;
    };
    static constexpr std::uintmax_t kRotateBytes = 1u << 20;
    static constexpr const char* kFileName = "analytics.jsonl";

    // Adds the stand-in to the engine and the "analytics" section to the run report.
    static AnalyticsSdk& start(Engine& engine);
    static AnalyticsSdk* find(); // the running engine's, or nullptr

    void LogEvent(const std::string& name, const Parameters& parameters = {});
    const std::vector<Event>& eventsThisRun() const { return events_; }
    // The file in the data folder the events go to.
    static std::string filePath();

private:
    bool append(const std::string& line);
    std::vector<Event> events_;
    bool failureLogged_ = false;
};

} // namespace vd
