/*
 * Tries three sources for a mesh, cheapest first: the copy in memory, a baked file, then a build
 * from the geometry. The geometry's fingerprint and the settings decide whether a mesh from the
 * first two still fits. A mesh read or built goes into the map and adds a record for the run
 * report; a hit in memory adds none. The map, folder list and records are shared by the static
 * methods without a lock, so calls from several threads must not overlap.
 */
#include "platform/nav/NavMeshCache.h"

#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/nav/NavMeshFile.h"

#include <cctype>
#include <chrono>

#include <map>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

struct Entry {
    std::uint64_t fingerprint = 0;
    NavBuildSettings settings;
    std::shared_ptr<const NavMesh> mesh;
};

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> cache;
    return cache;
}

std::vector<std::string>& bakedFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The key becomes part of a path, so separators rule it out: "a.json" passes, "levels/a.json" does
// not.
bool plainFileName(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    // The cast is needed because isalnum is undefined for the negative values a plain char can
    // hold.
    for (const char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

// The first baked mesh of `key` that matches; damaged files are logged and passed over.
std::shared_ptr<const NavMesh> readBaked(const std::string& key, std::uint64_t fingerprint, const NavBuildSettings& settings) {
    if (!plainFileName(key)) return nullptr;
    for (const std::string& folder : bakedFolders()) {
        const std::string path = folder + "/" + NavMeshCache::bakedFileName(key);
        NavMeshFileRead read = readNavMeshFile(path, fingerprint, settings);
        if (read.state == NavMeshFileState::Read) return std::move(read.mesh);
        // Missing and stale files pass without a log line, and the search goes on in the next
        // folder.
        if (read.state == NavMeshFileState::Damaged) Log::warning("Navigation mesh file ", path, " passed over: ", read.why);
    }
    return nullptr;
}

std::vector<NavMeshCache::BuildRecord>& records() {
    static std::vector<NavMeshCache::BuildRecord> list;
    return list;
}

void addReportSection() {
    Report::addSection("nav", [](nlohmann::json& value) {
        value["builds"] = nlohmann::json::array();
        for (const auto& r : records())
            value["builds"].push_back(
                {{"level", r.key}, {"ms", r.milliseconds}, {"polygons", r.polygons}, {"triangles", r.triangles},
                 {"cell_m", r.cellSize}});
    });
}

} // namespace

std::shared_ptr<const NavMesh> NavMeshCache::get(const std::string& key, const NavGeometry& geometry,
                                                 const NavBuildSettings& settings) {
    const std::uint64_t fingerprint = geometry.fingerprint();
    // A new key gets an empty entry here, whose null mesh fails the test below.
    Entry& entry = entries()[key];
    if (entry.mesh && entry.fingerprint == fingerprint && entry.settings == settings) return entry.mesh;

    const auto started = std::chrono::steady_clock::now();
    std::shared_ptr<const NavMesh> mesh = readBaked(key, fingerprint, settings);
    const bool baked = mesh != nullptr;
    if (!mesh) {
        std::string error;
        mesh = NavMesh::build(geometry, settings, error);
        if (!mesh) {
            Log::error("Navigation mesh for ", key, " not built: ", error);
            // Leaves neither an empty entry nor an outdated mesh behind, so the next call tries
            // again. `entry` dangles from here on.
            entries().erase(key);
            return nullptr;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    entry = {fingerprint, settings, mesh};
    records().push_back({key, ms, mesh->polygonCount(), geometry.triangleCount(), mesh->cellSize(), baked});
    addReportSection();
    Log::info("Navigation mesh for ", key, baked ? " read from its baked file in " : " built in ", ms, " ms: ", mesh->polygonCount(),
              " polygons from ", geometry.triangleCount(), " triangles, ", mesh->cellSize(), " m cells");
    return mesh;
}

const std::vector<NavMeshCache::BuildRecord>& NavMeshCache::builds() { return records(); }

// Takes effect only for a get() that finds no match in memory; meshes already there stay in use.
void NavMeshCache::setBakedFolders(std::vector<std::string> folders) { bakedFolders() = std::move(folders); }

std::string NavMeshCache::bakedFileName(const std::string& key) { return key + ".navmesh"; }

// The baked folders stay set, and a mesh still held by a caller lives on through its shared_ptr.
void NavMeshCache::clear() {
    entries().clear();
    records().clear();
}

} // namespace vd
