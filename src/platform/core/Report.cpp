/*
 * Collects named section writers in one process-wide list and merges their output with the
 * engine's loop figures into a JSON object. Sections run only when build is called, so they report
 * the state of that moment. Registration must therefore come before build or write.
 */
#include "platform/core/Report.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vd {
namespace {
std::vector<std::pair<std::string, Report::Section>>& sections() {
    static std::vector<std::pair<std::string, Report::Section>> s;
    return s;
}
} // namespace

void Report::addSection(const std::string& key, Section section) {
    auto& all = sections();
    for (auto& [name, existing] : all)
        if (name == key) {
            // A replaced section keeps its place in the running order.
            existing = std::move(section);
            return;
        }
    all.emplace_back(key, std::move(section));
}

void Report::clearSections() { sections().clear(); }

std::string Report::build(const Engine& engine, double wallSeconds) {
    nlohmann::json report;
    const FrameStats& stats = engine.stats();
    report["frames"] = stats.frames;
    report["fixed_steps"] = stats.fixedSteps;
    report["wall_seconds"] = wallSeconds;
    report["frame_ms_median"] = stats.frameTimes.quantile(0.5);
    report["frame_ms_p99"] = stats.frameTimes.quantile(0.99);
    const Scene* scene = engine.scenes().activeScene();
    // The key is present even without an active scene; its value is then null.
    report["scene"] = scene ? nlohmann::json(scene->name()) : nlohmann::json(nullptr);
    // report[key] creates a null value for a new key, which the section fills in place. A section
    // named like a figure above, such as "frames", receives that figure and can overwrite it.
    for (const auto& [key, section] : sections()) section(report[key]);
    return report.dump(2);
}

bool Report::write(const std::string& path, const Engine& engine, double wallSeconds) {
    std::ofstream out(path, std::ios::trunc);
    // When the file did not open, build is skipped and no section runs.
    if (out) out << build(engine, wallSeconds) << '\n';
    if (!out) {
        Log::error("cannot write the report to ", path);
        return false;
    }
    return true;
}

} // namespace vd
