#pragma once
// The land round a course rising and falling: a low bank a little way off the course, rolling
// hills beyond it (cut through where the course passes, so a hill near the course shows as a
// cutting), shaped per world with seeded noise. The relief is only seen, never ridden: it stays
// flat (and sinks just under the ground) within `kFlatMargin` of every riding piece, fall zone
// and level camera, so no surface a rider meets moves. The scenery stands on it.
#include "ambience/EnvironmentLook.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace vd {

class Transform;

inline constexpr float kFlatMargin = 8.0f; // m from the course the drawn land stays flat
inline constexpr float kReliefReach = 150.0f; // m beyond the level's edge the relief goes on

class TerrainRelief {
public:
    // `clearance(p)` is how far a ground point is from the nearest thing that must stay flat (m);
    // the relief covers the box `min`..`max` (x, z) and fades to flat at its edges.
    TerrainRelief(World world, int seed, glm::vec2 min, glm::vec2 max, const std::function<float(glm::vec2)>& clearance);

    // Height above the level's land (m), between the grid's points.
    float heightAt(glm::vec2 p) const;
    // Its meshes, in squares, under `parent` at the land's height `base`.
    void draw(const EnvironmentLook& look, float base, Transform& parent) const;

    static constexpr float kCell = 6.0f; // m between the grid's points

private:
    float at(int i, int j) const { return heights_[static_cast<std::size_t>(j * (columns_ + 1) + i)]; }

    World world_;
    glm::vec2 origin_;
    int columns_ = 0, rows_ = 0;
    std::vector<float> heights_; // (columns + 1) × (rows + 1) points, row by row
};

} // namespace vd
