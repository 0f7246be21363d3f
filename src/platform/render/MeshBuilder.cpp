/*
 * Collects primitive shapes into one vertex list and one index list, then moves both into a mesh.
 * Points of all shapes pass through vertex(), which applies the current transform and colour, so
 * these must be set before the shape they are meant for. Flat shapes give each face its own
 * corners through triangle() and quad(), while smooth ones share points through smoothGrid().
 * Corner order decides which way a face points, so it must stay consistent across shapes.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd {

// The axis must not be zero, as it is normalised here. The results satisfy u × v = axis, which the
// winding of cylinders and tori relies on. For example, axis (0, 1, 0) gives u = (0, 0, 1) and v =
// (1, 0, 0).
void perpendicularBasis(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
    axis = glm::normalize(axis);
    // A helper nearly parallel to the axis would make the cross product vanish, so steep axes use
    // x instead of y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

std::uint32_t MeshBuilder::vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    const glm::vec3 world = glm::vec3(transform_ * glm::vec4(p, 1.0f));
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising. The transform must therefore be
    // invertible.
    const glm::vec3 normal = glm::normalize(glm::vec3(glm::transpose(glm::inverse(glm::mat3(transform_))) * n));
    vertices_.push_back({world, normal, color_, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// The normal follows from the corner order, before the transform. The corners must span an area,
// since a zero cross product can't be normalised.
void MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    indices_.push_back(vertex(a, n, {0, 0}));
    indices_.push_back(vertex(b, n, {1, 0}));
    indices_.push_back(vertex(c, n, {0, 1}));
}

// Only a, b and c determine the normal, so d should lie in their plane. The face is split along
// the a–c diagonal and its four vertices are shared by both halves.
void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const std::uint32_t ia = vertex(a, n, {0, 0}), ib = vertex(b, n, {1, 0}), ic = vertex(c, n, {1, 1}),
                        id = vertex(d, n, {0, 1});
    indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
}

void MeshBuilder::box(glm::vec3 c, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    // Maps signs to corners: for size (2, 4, 6), p(1, -1, 1) is c + (1, -2, 3).
    const auto p = [&](float x, float y, float z) { return c + glm::vec3(x * h.x, y * h.y, z * h.z); };
    // Corners listed so that each face's normal points out of the box.
    quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));     // top
    quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)); // bottom
    quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));     // front (+z)
    quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1)); // back
    quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));     // right
    quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1)); // left
}

// Points run from u towards v, and the first is not repeated at the end, so callers wrap the index
// themselves. Four segments give u, v, -u and -v directions.
void MeshBuilder::ring(glm::vec3 center, glm::vec3 u, glm::vec3 v, float radius, int segments,
                       std::vector<glm::vec3>& out) const {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
}

// Equal radii make the slope zero, so the smooth side normals are purely radial.
void MeshBuilder::cylinder(glm::vec3 a, glm::vec3 b, float radius, int segments, bool caps, bool smooth) {
    taperedCylinder(a, b, radius, radius, segments, caps, smooth);
}

void MeshBuilder::taperedCylinder(glm::vec3 a, glm::vec3 b, float radiusA, float radiusB, int segments, bool caps,
                                  bool smooth) {
    const glm::vec3 axis = b - a;
    // A bar too short to have a direction, or with too few sides to enclose anything, adds
    // nothing.
    if (glm::length(axis) < 1e-6f || segments < 3) return;
    glm::vec3 u, v;
    perpendicularBasis(axis, u, v);
    std::vector<glm::vec3> ringA, ringB;
    ring(a, u, v, radiusA, segments, ringA);
    ring(b, u, v, radiusB, segments, ringB);
    const glm::vec3 dir = glm::normalize(axis);
    // Tilts side normals towards the narrower end. Going from radius 1 to 0 over length 2 gives
    // 0.5: the normal (1 outward, 0.5 along) is perpendicular to the side line (-1 outward, 2
    // along).
    const float slope = (radiusA - radiusB) / glm::length(axis);
    if (smooth) {
        const auto normalAt = [&](const glm::vec3& onRing, const glm::vec3& centre, float r) {
            // With zero radius there is no outward direction to divide out, so the axis direction
            // stands in.
            return r > 0.0f ? glm::normalize((onRing - centre) / r + dir * slope) : dir;
        };
        // The side is a single row of quads between the two rings; smoothGrid() closes the seam.
        smoothGrid(1, segments, false, false, false, [&](int row, int column, glm::vec3& normal) {
            const glm::vec3& p = (row == 0 ? ringA : ringB)[static_cast<std::size_t>(column)];
            normal = row == 0 ? normalAt(p, a, radiusA) : normalAt(p, b, radiusB);
            return p;
        });
    } else {
        for (int i = 0; i < segments; ++i) {
            const int j = (i + 1) % segments;
            quad(ringA[i], ringA[j], ringB[j], ringB[i]);
        }
    }
    if (!caps) return;
    // Each cap is a fan from corner 0, with 6 triangles for 8 segments. End a is wound the other
    // way to face away from b, and a zero-radius end is skipped because its triangles would have
    // no area. Caps get their own vertices, so the rim stays sharp beside a smooth side.
    for (int i = 1; i + 1 < segments; ++i) {
        if (radiusA > 0.0f) triangle(ringA[0], ringA[i + 1], ringA[i]);
        if (radiusB > 0.0f) triangle(ringB[0], ringB[i], ringB[i + 1]);
    }
}

void MeshBuilder::sphere(glm::vec3 center, float radius, int rings, int segments, bool smooth) {
    // Gives a point on the unit sphere, from +y at row 0 to -y at the last row, so it serves as
    // the normal too.
    const auto point = [&](int r, int s) {
        const float theta = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        const float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    if (smooth) {
        smoothGrid(rings, segments, false, false, true, [&](int r, int s, glm::vec3& normal) {
            normal = point(r, s);
            return center + normal * radius;
        });
        return;
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 n00 = point(r, s), n01 = point(r, s + 1), n10 = point(r + 1, s), n11 = point(r + 1, s + 1);
            // At the first row n00 and n01 meet in the pole, and at the last row n10 and n11 do,
            // so one triangle of each such quad is left out. With 6 rings and 10 segments that
            // makes 100 triangles.
            if (r > 0) triangle(center + n00 * radius, center + n01 * radius, center + n11 * radius);
            if (r + 1 < rings) triangle(center + n00 * radius, center + n11 * radius, center + n10 * radius);
        }
}

// Rows travel round the axis and columns round the tube. Those directions would wind the quads
// inwards, hence the flip. The major radius reaches the tube's centre, so the outer edge lies at
// major plus minor radius.
void MeshBuilder::torus(glm::vec3 center, glm::vec3 axis, float majorRadius, float minorRadius, int majorSegments,
                        int minorSegments) {
    glm::vec3 u, v;
    perpendicularBasis(axis, u, v);
    const glm::vec3 w = glm::normalize(axis);
    smoothGrid(majorSegments, minorSegments, true, true, false, [&](int i, int j, glm::vec3& normal) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(majorSegments);
        const float b = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(minorSegments);
        const glm::vec3 radial = u * std::cos(a) + v * std::sin(a);
        normal = radial * std::cos(b) + w * std::sin(b);
        return center + radial * majorRadius + normal * minorRadius;
    });
}

// Calls `at` once per point, row by row, which is the order index() assumes. A closed 20 by 8
// torus stores 160 vertices for 320 triangles; an open grid needs one more row of points than of
// quads. Vertices get zero uvs.
void MeshBuilder::smoothGrid(int rows, int columns, bool wrapRows, bool flip, bool skipPoles,
                             const std::function<glm::vec3(int, int, glm::vec3&)>& at) {
    const int rowPoints = wrapRows ? rows : rows + 1;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int r = 0; r < rowPoints; ++r)
        for (int c = 0; c < columns; ++c) {
            glm::vec3 normal;
            const glm::vec3 p = at(r, c, normal);
            vertex(p, normal);
        }
    const auto index = [&](int r, int c) {
        // The column after the last returns to column 0. Rows wrap likewise when closed; in an
        // open grid r stays below rowPoints and is unchanged. Adding `first` skips vertices of
        // earlier shapes.
        return first + static_cast<std::uint32_t>((r % rowPoints) * columns + c % columns);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t i00 = index(r, c), i01 = index(r, c + 1), i10 = index(r + 1, c), i11 = index(r + 1, c + 1);
            if (flip) {
                indices_.insert(indices_.end(), {i00, i10, i11, i00, i11, i01});
                continue;
            }
            if (!skipPoles || r > 0) indices_.insert(indices_.end(), {i00, i01, i11});
            if (!skipPoles || r + 1 < rows) indices_.insert(indices_.end(), {i00, i11, i10});
        }
}

void MeshBuilder::disc(glm::vec3 center, glm::vec3 normal, float radius, int segments) {
    glm::vec3 u, v;
    perpendicularBasis(normal, u, v);
    std::vector<glm::vec3> edge;
    ring(center, u, v, radius, segments, edge);
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        // This triangle faces against `normal` and the next one along it. Each has its own
        // vertices, so both sides get a matching normal.
        triangle(center, edge[j], edge[i]);
        triangle(center, edge[i], edge[j]);
    }
}

// The height is added in full, not halved, because c lies on the base. Size (2, 1, 4) rises from y
// 0 at z -2 to y 1 at z 2. The low end has no height and so needs no face.
void MeshBuilder::wedge(glm::vec3 c, glm::vec3 size) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    const glm::vec3 bl = c + glm::vec3(-hx, 0, -hz), br = c + glm::vec3(hx, 0, -hz);
    const glm::vec3 fl = c + glm::vec3(-hx, 0, hz), fr = c + glm::vec3(hx, 0, hz);
    const glm::vec3 tl = fl + glm::vec3(0, size.y, 0), tr = fr + glm::vec3(0, size.y, 0);
    quad(bl, tl, tr, br);            // the riding surface
    quad(fl, fr, tr, tl);            // the tall end
    quad(bl, br, fr, fl);            // underside
    triangle(bl, fl, tl);            // left side
    triangle(br, tr, fr);            // right side
}

// size.y is the extent along z. The uvs come from positions before the transform, so planes built
// in the same coordinates line up: at uvTile 2, x = 3 gives u = 1.5. Cells don't share vertices,
// so 4 cells a side make 64 of them. Both uvTile and cells must be above zero.
void MeshBuilder::plane(glm::vec3 c, glm::vec2 size, float uvTile, int cells) {
    const glm::vec3 origin = c - glm::vec3(size.x, 0, size.y) * 0.5f;
    const float step = 1.0f / static_cast<float>(cells);
    const glm::vec3 up(0, 1, 0);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const auto corner = [&](int di, int dj) {
                return origin + glm::vec3(size.x * step * static_cast<float>(i + di), 0,
                                          size.y * step * static_cast<float>(j + dj));
            };
            const auto uv = [&](const glm::vec3& p) { return glm::vec2(p.x, p.z) / uvTile; };
            const glm::vec3 a = corner(0, 0), b = corner(0, 1), cc = corner(1, 1), d = corner(1, 0);
            const std::uint32_t ia = vertex(a, up, uv(a)), ib = vertex(b, up, uv(b)), ic = vertex(cc, up, uv(cc)),
                                id = vertex(d, up, uv(d));
            indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
        }
    }
}

// The source indices count from 0, so they are shifted past what is already here: with 100
// vertices present, index 2 becomes 102.
void MeshBuilder::append(const Mesh& mesh) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& v : mesh.vertices()) {
        vertex(v.position, v.normal, v.uv);
        // vertex() stored the plain current colour; this replaces it with the tinted one.
        vertices_.back().color = v.color * color_;
    }
    for (std::uint32_t i : mesh.indices()) indices_.push_back(base + i);
}

MeshPtr MeshBuilder::build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    buildInto(*mesh);
    return mesh;
}

// Clearing after the move puts the lists in a known empty state for reuse. The transform and
// colour are kept and also apply to the next mesh.
void MeshBuilder::buildInto(Mesh& mesh) {
    mesh.set(std::move(vertices_), std::move(indices_));
    vertices_.clear();
    indices_.clear();
}

} // namespace vd
