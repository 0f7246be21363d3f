#pragma once
// Navigation meshes kept for the whole run, one per level file: activating a level again (a
// retry reloads the scene) reuses its mesh unless the geometry or the settings changed. A mesh
// baked beforehand (the shipped levels' are baked as the game is built) is read instead of built
// while it matches the geometry and settings. Each mesh is logged with its time and listed in the
// run report under "nav", alike whether it was built or read.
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
        bool baked = false;        // read from a baked file, not built
    };

    // The mesh for `key` (a level file), built now if there is none or it is stale; nullptr
    // (with an error line in the log) when the geometry gives no mesh.
    static std::shared_ptr<const NavMesh> get(const std::string& key, const NavGeometry& geometry,
                                              const NavBuildSettings& settings = {});
    static const std::vector<BuildRecord>& builds();
    static void clear();

    // Folders of baked meshes, "KEY.navmesh" each (only keys that are plain file names are looked
    // up), searched in order; none at first.
    static void setBakedFolders(std::vector<std::string> folders);
    static std::string bakedFileName(const std::string& key);
};

} // namespace vd
