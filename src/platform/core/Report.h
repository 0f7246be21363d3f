#pragma once
// The JSON run report (--report FILE). Subsystems add a section each; the engine fills the loop
// figures (frames, fixed steps, wall time, frame-time median and p99, scene).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vd {

class Engine;

class Report {
public:
    using Section = std::function<void(nlohmann::json& value)>;
    // Registers (or replaces) the writer of a top-level key.
    static void addSection(const std::string& key, Section section);
    static void clearSections();
    // The whole report as JSON text.
    static std::string build(const Engine& engine, double wallSeconds);
    // Writes the report; logs an error and returns false when the file cannot be written.
    static bool write(const std::string& path, const Engine& engine, double wallSeconds);
};

} // namespace vd
