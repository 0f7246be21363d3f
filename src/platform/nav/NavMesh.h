#pragma once
// A navigation mesh built from walkable geometry, and the queries the agents ask of it. The
// polygons are found on a voxel grid of `cellSize`, shrunk by the agent's radius from every
// edge and wall, so a path keeps that far from them.
#include "platform/nav/NavGeometry.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace vd {

struct NavBuildSettings {
    float cellSize = 0.6f;      // m, grid spacing across the ground, at the finest
    float maxCells = 90000.0f;  // grid columns at most (a 180 m square at 0.6 m, ~50 ms): larger
                                // levels get coarser cells; 0 keeps cellSize whatever the size
    float cellHeight = 0.2f;    // m, grid spacing upward
    float agentRadius = 0.5f;   // m kept from edges and walls
    float agentHeight = 1.0f;   // m of headroom needed
    float agentMaxClimb = 0.4f; // m, the highest step still ridden over (kerbs, ramp lips)
    float agentMaxSlope = 45.0f; // degrees, the steepest face still ridden

    bool operator==(const NavBuildSettings&) const = default;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh, or returns nullptr with the reason in `error`.
    static std::shared_ptr<NavMesh> build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                          std::string& error);
    // The built mesh as bytes, and a mesh again from such bytes (nullptr with the reason in
    // `error` when they are not a whole mesh): a mesh baked once is read instead of built.
    std::vector<unsigned char> data() const;
    static std::shared_ptr<NavMesh> fromData(const std::vector<unsigned char>& data, float cellSize, std::string& error);

    int polygonCount() const { return polygons_; }
    double buildMilliseconds() const { return buildMs_; }
    float cellSize() const { return cellSize_; } // m, as built

    // A point looked up on the mesh: the point asked for, where it lands on the mesh and the
    // polygon there (0: nowhere within reach). A path's end located once serves every plan to it.
    struct Location {
        glm::vec3 asked{0.0f};
        glm::vec3 onMesh{0.0f};
        std::uint64_t polygon = 0;
        bool found() const { return polygon != 0; }
    };

    // The point of the mesh nearest to `point` within `extents` (m, half sizes of the search box).
    bool nearestPoint(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh) const;
    Location locate(glm::vec3 point, glm::vec3 extents) const;
    // The corners of the straight path from `start` to `end`, each first moved onto the mesh within
    // its extents: the start left out, the end last. False, with `corners` empty, when either point
    // is off the mesh. When `end` cannot be reached the path ends at the nearest reachable point.
    bool findPath(glm::vec3 start, glm::vec3 startExtents, glm::vec3 end, glm::vec3 endExtents,
                  std::vector<glm::vec3>& corners) const;
    // The same to an end already located on this mesh.
    bool findPath(glm::vec3 start, glm::vec3 startExtents, const Location& end, std::vector<glm::vec3>& corners) const;

    struct Impl; // the Detour side, defined only in the navigation sources

private:
    explicit NavMesh(std::unique_ptr<Impl> impl);
    // Takes `data` (Detour's, from dtAlloc), freeing it on failure.
    static std::shared_ptr<NavMesh> fromDetourData(unsigned char* data, int size, float cellSize, std::string& error);
    std::unique_ptr<Impl> impl_;
    int polygons_ = 0;
    double buildMs_ = 0.0;
    float cellSize_ = 0.0f;
};

} // namespace vd
