#include "ambience/SceneryArt.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// Scenes place these by their stated sizes; a mesh that grew or lost its base would float,
// sink or block the track.
TEST(SceneryArtTest, MeshesHaveTheSizesScenesPlaceThemBy) {
    const struct {
        const char* what;
        MeshPtr mesh;
        glm::vec3 size;  // expected extent, m
        float tolerance; // m
        float base;      // m, its lowest point against its origin: 0 stands on it, a coin spins about it
    } cases[] = {
        {"ramp", SceneryArt::ramp({3, 1.2f, 4}), {3.16f, 1.27f, 4.0f}, 0.12f, 0},
        {"gate", SceneryArt::checkpointGate(6), {6.3f, 4.11f, 0.4f}, 0.15f, 0},
        {"coin", SceneryArt::coin(), {0.64f, 0.64f, 0.1f}, 0.03f, -0.305f},
        {"health kit", SceneryArt::healthKit(), {0.5f, 0.42f, 0.28f}, 0.02f, 0},
        {"pine", SceneryArt::pineTree(0), {3.8f, 6.6f, 3.8f}, 0.9f, 0},
    };
    for (const auto& c : cases) {
        const Bounds& b = c.mesh->bounds();
        const glm::vec3 size = b.max - b.min;
        EXPECT_GT(c.mesh->triangleCount(), 10u) << c.what;
        EXPECT_NEAR(b.min.y, c.base, 0.01f) << c.what << " neither floats nor sinks";
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], c.tolerance) << c.what << " axis " << axis;
    }
}

} // namespace
} // namespace vd
