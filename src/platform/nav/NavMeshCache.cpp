/*
 * Keeps one built mesh per key and rebuilds it when the geometry's fingerprint or the settings
 * differ. Each successful build replaces the entry, adds a record and is logged; the report
 * section reads those records when it is written out. The state is static and has no lock, so
 * calls must not overlap.
 */
#include "platform/nav/NavMeshCache.h"

#include "platform/core/Log.h"
#include "platform/core/Report.h"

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
    // Creates an empty entry for a new key; its null mesh makes the test below fail.
    Entry& entry = entries()[key];
    if (entry.mesh && entry.fingerprint == fingerprint && entry.settings == settings) return entry.mesh;

    std::string error;
    std::shared_ptr<const NavMesh> mesh = NavMesh::build(geometry, settings, error);
    if (!mesh) {
        Log::error("Navigation mesh for ", key, " not built: ", error);
        // Removes the empty or stale entry, so the next call tries again. The entry reference
        // dangles from here on.
        entries().erase(key);
        return nullptr;
    }
    // Surfaces still holding the old mesh keep it alive through their own shared pointers.
    entry = {fingerprint, settings, mesh};
    records().push_back({key, mesh->buildMilliseconds(), mesh->polygonCount(), geometry.triangleCount(), mesh->cellSize()});
    addReportSection();
    Log::info("Navigation mesh for ", key, " built in ", mesh->buildMilliseconds(), " ms: ", mesh->polygonCount(),
              " polygons from ", geometry.triangleCount(), " triangles, ", mesh->cellSize(), " m cells");
    return mesh;
}

const std::vector<NavMeshCache::BuildRecord>& NavMeshCache::builds() { return records(); }

// Drops only the cache's share of each mesh, and empties the build list with it.
void NavMeshCache::clear() {
    entries().clear();
    records().clear();
}

} // namespace vd
