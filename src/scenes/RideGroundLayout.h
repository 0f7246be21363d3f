#pragma once
// Where the test ground's scenery stands. One list places both what the rider can hit (built
// with the ground, headless too) and what the player sees (the ground's looks), so the two never
// drift apart.
#include <glm/glm.hpp>
#include <vector>

namespace vd {

class Scene;

struct RideGroundProp {
    enum class Kind { PineTree, RoundTree, Rock, Bush, Post, Gate, Coin, HealthKit };
    Kind kind;
    glm::vec3 position; // m, of its foot
    float yaw = 0.0f;   // degrees
    float scale = 1.0f;
    int variant = 0;    // picks among the shapes of its kind
    float width = 0.0f; // m between a gate's posts
};

// Trees, rocks and bushes either side of each lane, posts along the flat run, two gates, a row of
// coins and a health kit.
const std::vector<RideGroundProp>& rideGroundProps();

// Trunks, rocks, posts and gate posts as solid colliders on the level's layer; coins and the kit
// as triggers; foliage stays passable.
void buildRideGroundColliders(Scene& scene);

} // namespace vd
