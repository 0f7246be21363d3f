#include "platform/render/MeshBuilder.h"

#include <functional>
#include <gtest/gtest.h>

namespace vd {
namespace {

// Faces are wound so that the renderer's back-face culling keeps the outside: each triangle's
// winding normal must point the way its vertices' normals do.
TEST(MeshBuilderTest, EveryShapeIsWoundOutward) {
    const struct {
        const char* shape;
        std::function<void(MeshBuilder&)> build;
    } cases[] = {
        {"box", [](MeshBuilder& b) { b.box({0, 0, 0}, {1, 2, 3}); }},
        {"flat cylinder", [](MeshBuilder& b) { b.cylinder({0, 0, 0}, {0.3f, 1, 0.2f}, 0.2f, 8, true, false); }},
        {"smooth cylinder", [](MeshBuilder& b) { b.cylinder({0, 0, 0}, {0, 0, 1}, 0.2f, 8, true, true); }},
        {"cone", [](MeshBuilder& b) { b.taperedCylinder({0, 0, 0}, {0, 2, 0}, 1.0f, 0.0f, 7, true, false); }},
        {"sphere", [](MeshBuilder& b) { b.sphere({1, 2, 3}, 0.5f, 6, 10, true); }},
        {"flat sphere", [](MeshBuilder& b) { b.sphere({1, 2, 3}, 0.5f, 6, 10, false); }},
        {"torus", [](MeshBuilder& b) { b.torus({0, 0, 0}, {1, 0, 0}, 0.3f, 0.03f, 20, 6); }},
        {"wedge", [](MeshBuilder& b) { b.wedge({0, 0, 0}, {2, 1, 4}); }},
        {"plane", [](MeshBuilder& b) { b.plane({0, 0, 0}, {10, 10}, 1.0f, 3); }},
    };
    for (const auto& c : cases) {
        MeshBuilder b;
        c.build(b);
        const MeshPtr mesh = b.build(c.shape);
        const auto& v = mesh->vertices();
        const auto& idx = mesh->indices();
        ASSERT_FALSE(idx.empty()) << c.shape;
        int inward = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vertex &a = v[idx[i]], &p = v[idx[i + 1]], &q = v[idx[i + 2]];
            const glm::vec3 winding = glm::cross(p.position - a.position, q.position - a.position);
            if (glm::length(winding) < 1e-9f) continue; // a degenerate tip
            if (glm::dot(winding, a.normal + p.normal + q.normal) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << c.shape;
    }
}

// The renderer takes normal and colour once per triangle only for meshes whose every triangle
// has one of each: a smooth shape drawn that way would show facets.
TEST(MeshBuilderTest, OnlyMeshesWithOneNormalAndColourPerTriangleHaveFlatFaces) {
    const struct {
        const char* shape;
        std::function<void(MeshBuilder&)> build;
        bool flat;
    } cases[] = {
        {"box", [](MeshBuilder& b) { b.box({0, 0, 0}, {1, 2, 3}); }, true},
        {"two-colour boxes", [](MeshBuilder& b) { b.setColor(rgb(0xFF0000)).box({0, 0, 0}, {1, 1, 1}); b.setColor(rgb(0x00FF00)).box({2, 0, 0}, {1, 1, 1}); }, true},
        {"flat cylinder", [](MeshBuilder& b) { b.cylinder({0, 0, 0}, {0.3f, 1, 0.2f}, 0.2f, 8, true, false); }, true},
        {"plane", [](MeshBuilder& b) { b.plane({0, 0, 0}, {10, 10}, 1.0f, 3); }, true},
        {"smooth cylinder", [](MeshBuilder& b) { b.cylinder({0, 0, 0}, {0, 0, 1}, 0.2f, 8, true, true); }, false},
        {"sphere", [](MeshBuilder& b) { b.sphere({1, 2, 3}, 0.5f, 6, 10, true); }, false},
    };
    for (const auto& c : cases) {
        MeshBuilder b;
        c.build(b);
        EXPECT_EQ(b.build(c.shape)->flatFaces(), c.flat) << c.shape;
    }
    // One corner of one triangle painted differently is enough to interpolate colour again.
    MeshBuilder b;
    b.box({0, 0, 0}, {1, 1, 1});
    const MeshPtr mesh = b.build("box");
    std::vector<Vertex> vertices = mesh->vertices();
    vertices[mesh->indices()[4]].color = glm::vec4(0.5f);
    mesh->set(vertices, mesh->indices());
    EXPECT_FALSE(mesh->flatFaces());
    mesh->clear();
    EXPECT_FALSE(mesh->flatFaces()) << "nothing to draw";
}

} // namespace
} // namespace vd
