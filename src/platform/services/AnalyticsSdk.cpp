/*
 * Keeps each event in memory for the run report and appends it as a JSON line to a file, which
 * append() opens anew for every event and rotates by size. The UTC time goes only into the file
 * line.
 */
#include "platform/services/AnalyticsSdk.h"

#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/os/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

// "2026-12-24T10:30:00.250Z"
std::string utcNow() { return utcTimeText("%Y-%m-%dT%H:%M:%S") + "Z"; }

nlohmann::json toJson(const AnalyticsSdk::Event& event) {
    return {{"name", event.name}, {"parameters", event.parameters}};
}

} // namespace

AnalyticsSdk& AnalyticsSdk::start(Engine& engine) {
    AnalyticsSdk& sdk = engine.addSystem<AnalyticsSdk>();
    Report::addSection("analytics", [](nlohmann::json& out) {
        out = nlohmann::json::array();
        if (AnalyticsSdk* analytics = find())
            for (const Event& event : analytics->eventsThisRun()) out.push_back(toJson(event));
    });
    return sdk;
}

AnalyticsSdk* AnalyticsSdk::find() { return Engine::exists() ? Engine::current().system<AnalyticsSdk>() : nullptr; }

std::string AnalyticsSdk::filePath() { return DataFolder::path() + "/" + kFileName; }

void AnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    events_.push_back({name, parameters});
    nlohmann::json line = toJson(events_.back());
    line["time"] = utcNow();
    // The event is already in events_, so a failed write loses only the disk copy.
    if (append(line.dump()) || failureLogged_) return;
    failureLogged_ = true;
    Log::warning("analytics: cannot write events to ", filePath(), " (", std::strerror(errno),
                 "); the events of this run are not kept on disk");
}

bool AnalyticsSdk::append(const std::string& line) {
    namespace fs = std::filesystem;
    const std::string path = filePath();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // A missing file sets `error` and skips the rotation. Otherwise the file moves before it would
    // pass the limit: 1,048,500 bytes plus an 80-byte line and its newline exceed 1,048,576.
    if (!error && size + line.size() + 1 > kRotateBytes) {
        fs::rename(path, path + ".1", error);
        if (error) return false;
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushing first makes a failed buffered write show in the stream state returned below.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vd
