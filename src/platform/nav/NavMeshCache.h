#pragma once
// Navigation meshes kept for the whole run, one per level file: activating a level again (a
// retry reloads the scene) reuses its mesh unless the geometry or the settings changed. Each
// build is logged with its time and listed in the run report under "nav".
#include "platform/nav/NavMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace vd {

class NavMeshCache {
public:
    struct BuildRecord {
        std::string key;
        double milliseconds = 0.0;
        int polygons = 0;
        std::size_t triangles = 0; // of the geometry handed in
        float cellSize = 0.0f;     // m
    };

    // The mesh for `key` (a level file), built now if there is none or it is stale; nullptr
    // (with an error line in the log) when the geometry gives no mesh.
    static std::shared_ptr<const NavMesh> get(const std::string& key, const NavGeometry& geometry,
                                              const NavBuildSettings& settings = {});
    static const std::vector<BuildRecord>& builds();
    static void clear();
};

} // namespace vd
