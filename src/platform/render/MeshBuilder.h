#pragma once
// Builds low-poly meshes from primitive shapes in code: the game's bicycles, riders, ramps and
// scenery are all made of these. Shapes are appended under the current transform and colour;
// faces are flat-shaded unless a shape is asked to be smooth.
#include "platform/render/Mesh.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace vd {

class MeshBuilder {
public:
    MeshBuilder& setColor(Color c) {
        color_ = c;
        return *this;
    }
    MeshBuilder& setTransform(const glm::mat4& m) {
        transform_ = m;
        return *this;
    }
    const glm::mat4& transform() const { return transform_; }

    // One flat face; corners counter-clockwise seen from the front (left-handed: clockwise from
    // the viewer becomes the front through the renderer's winding).
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);

    void box(glm::vec3 center, glm::vec3 size);
    // A round bar from `a` to `b` (tubes, spokes, limbs).
    void cylinder(glm::vec3 a, glm::vec3 b, float radius, int segments = 8, bool caps = true, bool smooth = true);
    // A bar whose radius goes from `radiusA` at `a` to `radiusB` at `b` (0 makes a cone).
    void taperedCylinder(glm::vec3 a, glm::vec3 b, float radiusA, float radiusB, int segments = 8, bool caps = true,
                         bool smooth = true);
    void sphere(glm::vec3 center, float radius, int rings = 6, int segments = 10, bool smooth = true);
    // A ring around `axis` (tyres, coins' rims).
    void torus(glm::vec3 center, glm::vec3 axis, float majorRadius, float minorRadius, int majorSegments = 20,
               int minorSegments = 8);
    // A filled circle facing `normal`, both sides.
    void disc(glm::vec3 center, glm::vec3 normal, float radius, int segments = 16);
    // A ramp: base `size.x` wide, `size.z` long, rising to `size.y` at +z; base centre at `center`.
    void wedge(glm::vec3 center, glm::vec3 size);
    // A flat grid in the xz plane at height y, with uvs repeating every `uvTile` metres.
    void plane(glm::vec3 center, glm::vec2 size, float uvTile = 1.0f, int cells = 1);
    // Copies another mesh under the current transform, tinted by the current colour.
    void append(const Mesh& mesh);

    bool empty() const { return indices_.empty(); }
    MeshPtr build(std::string name);
    // Writes into an existing mesh (rebuilt strips); the builder is left empty.
    void buildInto(Mesh& mesh);

private:
    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv = {});
    // A smooth surface over a grid whose points are shared by the quads around them (software GL
    // transforms each vertex once). `at(row, column, normal)` gives a point; columns wrap round,
    // rows too when `wrapRows`. Quads turn one way, or the other when `flip`; `skipPoles` drops
    // the triangles that collapse at the first and last rows (spheres).
    void smoothGrid(int rows, int columns, bool wrapRows, bool flip, bool skipPoles,
                    const std::function<glm::vec3(int row, int column, glm::vec3& normal)>& at);
    void ring(glm::vec3 center, glm::vec3 u, glm::vec3 v, float radius, int segments, std::vector<glm::vec3>& out) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::mat4 transform_{1.0f};
    Color color_{1.0f};
};

// Two unit vectors perpendicular to `axis` and to each other.
void perpendicularBasis(glm::vec3 axis, glm::vec3& u, glm::vec3& v);

} // namespace vd
