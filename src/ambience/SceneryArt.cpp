/*
 * Builds props, pickups and their materials in code. Each mesh maker fills its own MeshBuilder
 * with coloured primitives, and place() later joins a mesh and a material on a new scene object.
 * Shapes vary only through hash and lumpyBall, fed with the variant number, so the same variant
 * gives the same shape again. The textured and gold materials are made on first use and then
 * shared, while a mesh maker repeats its whole construction on each call.
 */
#include "ambience/SceneryArt.h"

#include "ambience/ArtShapes.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace vd::SceneryArt {
namespace {

TexturePtr groundTexture(const char* name, Color base, Color varied, Color speck, int seed) {
    auto t = std::make_shared<Texture>(name, 256, 256);
    // Captured by value, so the filler needs none of this call's locals if it runs after the
    // return.
    t->fillWhenUsed([=](float u, float v) {
        // Tiling: the noise wraps every 8 cells.
        const auto wrapped = [&](float scale, int s) {
            const float x = u * scale, y = v * scale;
            const float fx = x / scale, fy = y / scale;
            // Blends each sample with the one a whole period back. At u = 0 this gives noise(0, y)
            // and at u = 1 noise(scale - scale, y), the same value, so opposite edges meet without
            // a seam.
            return glm::mix(glm::mix(noise(x, y, s), noise(x - scale, y, s), fx),
                            glm::mix(noise(x, y - scale, s), noise(x - scale, y - scale, s), fx), fy);
        };
        const float broad = wrapped(8.0f, seed), fine = wrapped(32.0f, seed + 1);
        // The weights add up to 1, so the mix stays between the two colours: broad patches
        // dominate and fine grain breaks them up.
        Color c = glm::mix(base, varied, broad * 0.7f + fine * 0.3f);
        // One hash per texel of the 256 by 256 grid; about 1.5% of them pass the threshold if the
        // hash is evenly spread.
        if (hash(static_cast<int>(u * 256), static_cast<int>(v * 256), seed + 2) > 0.985f) c = speck;
        return c;
    });
    return t;
}

MaterialPtr texturedGround(const char* name, TexturePtr texture) {
    auto m = makeMaterial(name, Color(1.0f));
    m->mainTexture = std::move(texture);
    m->mainTextureScale = {0.25f, 0.25f}; // a texture repeat every 4 m of uv
    return m;
}

} // namespace

MaterialPtr paint() { return vertexColourPaint(); }

MaterialPtr gold() {
    // Made on the first call and kept, so every caller holds the same material and a change
    // through one pointer shows on all.
    static MaterialPtr m = [] {
        auto g = makeMaterial("coin gold", rgb(0xFFC93C));
        g->specular = 0.9f;
        g->emission = rgb(0x3A2A00);
        return g;
    }();
    return m;
}

MaterialPtr grass() {
    static MaterialPtr m = texturedGround("grass", groundTexture("grass", rgb(0x5E9C3A), rgb(0x86B94E), rgb(0xD9E27A), 3));
    return m;
}

MaterialPtr dirt() {
    static MaterialPtr m = texturedGround("dirt", groundTexture("dirt", rgb(0xA27A52), rgb(0xC39A6B), rgb(0x6B4B2E), 5));
    return m;
}

MeshPtr pineTree(int variant) {
    MeshBuilder b;
    // distantTree draws its height from this same hash, so a pine keeps its height when one mesh
    // replaces the other; change both together.
    const float tall = 1.0f + 0.15f * hash(variant, 1);
    b.setColor(rgb(0x6B4A2B)).cylinder({0, 0, 0}, {0, 1.6f * tall, 0}, 0.22f, 6, true, false);
    const Color greens[3] = {rgb(0x2F6B3A), rgb(0x3A7D43), rgb(0x4A914F)};
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start 1.35 m apart but are 2.3 m high (both times tall), so each cone's tip is
        // buried in the one above. The last ends at 3.9 + 2.3 = 6.2 m times tall.
        const float base = (1.2f + 1.35f * static_cast<float>(tier)) * tall;
        const float radius = (1.9f - 0.5f * static_cast<float>(tier)) * (0.9f + 0.2f * hash(variant, tier));
        b.setColor(greens[tier]).taperedCylinder({0, base, 0}, {0, base + 2.3f * tall, 0}, radius, 0.0f, 7, true, false);
    }
    return b.build("pine tree");
}

MeshPtr roundTree(int variant) {
    MeshBuilder b;
    b.setColor(rgb(0x7A5634)).taperedCylinder({0, 0, 0}, {0, 2.6f, 0}, 0.26f, 0.16f, 6, true, false);
    const Color leaves[2] = {rgb(0x4E8F36), rgb(0x67A843)};
    for (int i = 0; i < 3; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) / 3.0f + hash(variant, i));
        // Ball 0 is the crown, centred over the trunk; the other two sit 0.9 m out and lower, at
        // angles turned by the variant.
        const glm::vec3 c = i == 0 ? glm::vec3(0, 3.6f, 0) : glm::vec3(std::cos(a) * 0.9f, 2.9f + 0.5f * hash(i, variant), std::sin(a) * 0.9f);
        const float r = i == 0 ? 1.6f : 1.1f + 0.3f * hash(variant, i, 3);
        b.setColor(leaves[i % 2]);
        // Steps of 7 per variant leave room for the three ball seeds, so no two variants share
        // one.
        lumpyBall(b, c, glm::vec3(r, r * 0.85f, r), 0.35f, variant * 7 + i);
    }
    return b.build("round tree");
}

MeshPtr distantTree(bool pine, int variant) {
    MeshBuilder b;
    if (pine) {
        const float tall = 1.0f + 0.15f * hash(variant, 1);
        b.setColor(rgb(0x6B4A2B)).cylinder({0, 0, 0}, {0, 1.6f * tall, 0}, 0.22f, 4, false, false);
        b.setColor(rgb(0x3A7D43)).taperedCylinder({0, 1.2f * tall, 0}, {0, 6.3f * tall, 0}, 1.9f, 0.0f, 6, true, false);
    } else {
        b.setColor(rgb(0x7A5634)).cylinder({0, 0, 0}, {0, 2.6f, 0}, 0.22f, 4, false, false);
        b.setColor(rgb(0x5A9B3C));
        lumpyBall(b, {0, 3.4f, 0}, glm::vec3(1.9f, 1.6f, 1.9f), 0.3f, variant * 7);
    }
    return b.build(pine ? "distant pine" : "distant tree");
}

MeshPtr rock(int variant) {
    MeshBuilder b;
    b.setColor(glm::mix(rgb(0x8C8A85), rgb(0xA8A49A), hash(variant, 9)));
    // The centre is lower than the smallest vertical radius (0.45 * 0.8 = 0.36 m), so before
    // roughening the boulder dips below ground level and doesn't seem to hover.
    lumpyBall(b, {0, 0.3f, 0}, glm::vec3(0.6f, 0.45f, 0.5f) * (0.8f + 0.4f * hash(variant, 2)), 0.55f, variant);
    return b.build("rock");
}

MeshPtr bush(int variant) {
    MeshBuilder b;
    for (int i = 0; i < 2; ++i) {
        b.setColor(i % 2 ? rgb(0x4F8A33) : rgb(0x3F7A2C));
        lumpyBall(b, {(static_cast<float>(i) - 0.5f) * 0.5f, 0.4f, 0.2f * hash(variant, i)}, glm::vec3(0.6f, 0.48f, 0.6f), 0.4f,
                  variant * 3 + i);
    }
    return b.build("bush");
}

MeshPtr ramp(glm::vec3 size) {
    MeshBuilder b;
    // Planks across the riding surface, alternating shades.
    constexpr int kPlanks = 8;
    // For a ramp 0.9 m high and 1.2 m long the riding surface is 1.5 m, giving eight plank pitches
    // of 0.1875 m, each 94% wood and the rest gap.
    const float slope = std::atan2(size.y, size.z);
    const float length = std::sqrt(size.y * size.y + size.z * size.z);
    for (int i = 0; i < kPlanks; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kPlanks;
        const glm::vec3 at(0.0f, size.y * t + 0.02f, -size.z * 0.5f + size.z * t);
        // The negative angle about x lifts the +z end, matching the rise of the plank centres.
        const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.0f), at), -slope, glm::vec3(1, 0, 0));
        b.setTransform(m).setColor(i % 2 ? rgb(0xC8934F) : rgb(0xB68040));
        b.box({0, 0, 0}, {size.x, 0.05f, length / kPlanks * 0.94f});
    }
    // Back to identity first, or the body and posts would take the last plank's tilt.
    b.setTransform(glm::mat4(1.0f)).setColor(rgb(0x8A5A2E));
    b.wedge({0, 0, 0}, size); // the body under the planks
    b.setColor(rgb(0x5C3B1E));
    for (float x : {-0.5f, 0.5f}) b.box({x * (size.x + 0.06f), size.y * 0.5f, size.z * 0.5f - 0.05f}, {0.08f, size.y, 0.1f});
    return b.build("ramp");
}

MeshPtr checkpointGate(float width) {
    MeshBuilder b;
    const float half = width * 0.5f;
    for (float x : {-half, half}) {
        b.setColor(rgb(0xE8E8E8)).cylinder({x, 0, 0}, {x, 4.0f, 0}, 0.14f, 8);
        b.setColor(rgb(0xE63946)).cylinder({x, 0, 0}, {x, 0.5f, 0}, 0.2f, 8);
    }
    // The banner: a chequered band of small boxes, black and white.
    constexpr int kColumns = 12, kRows = 2;
    const float cell = width / kColumns;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // One square on each face of the band.
            b.setColor((c + r) % 2 ? rgb(0x111111) : rgb(0xFAFAFA));
            const float x0 = -half + cell * static_cast<float>(c), x1 = x0 + cell;
            const float y0 = 3.275f + 0.35f * static_cast<float>(r), y1 = y0 + 0.35f;
            // The two quads list their corners in opposite order, so each faces outwards, one
            // towards -z and the other towards +z.
            b.quad({x0, y0, -0.04f}, {x0, y1, -0.04f}, {x1, y1, -0.04f}, {x1, y0, -0.04f});
            b.quad({x1, y0, 0.04f}, {x1, y1, 0.04f}, {x0, y1, 0.04f}, {x0, y0, 0.04f});
        }
    b.setColor(rgb(0xF5A623)).box({0, 4.05f, 0}, {width + 0.3f, 0.12f, 0.14f});
    return b.build("checkpoint gate");
}

MeshPtr coin() {
    MeshBuilder b;
    b.setColor(Color(1.0f));
    b.cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, 0.31f, 18, true, false);
    b.setColor(rgb(0xE8B020));
    b.box({0, 0, 0}, {0.08f, 0.26f, 0.12f}); // the coin's bar, raised 1 cm on both faces (flush, it flickered)
    return b.build("coin");
}

MeshPtr healthKit() {
    MeshBuilder b;
    b.setColor(rgb(0xF4F4F4)).box({0, 0.18f, 0}, {0.5f, 0.36f, 0.26f});
    b.setColor(rgb(0x9A9A9A)).box({0, 0.39f, 0}, {0.2f, 0.05f, 0.06f});
    b.setColor(rgb(0xE02B2B));
    // The case ends at z = 0.13 and the crosses span 0.13 to 0.14, so they stand 1 cm proud
    // instead of sharing its surface.
    for (float z : {-0.135f, 0.135f}) {
        b.box({0, 0.18f, z}, {0.26f, 0.08f, 0.01f});
        b.box({0, 0.18f, z}, {0.08f, 0.26f, 0.01f});
    }
    return b.build("health kit");
}

MeshPtr fencePost() {
    MeshBuilder b;
    b.setColor(rgb(0xF2F2F2)).box({0, 0.45f, 0}, {0.1f, 0.9f, 0.1f});
    // The band is 1 cm wider than the post, which keeps their faces from coinciding and
    // flickering.
    b.setColor(rgb(0xE63946)).box({0, 0.8f, 0}, {0.11f, 0.14f, 0.11f});
    return b.build("fence post");
}

GameObject& place(const std::string& name, MeshPtr mesh, MaterialPtr material, glm::vec3 position, float yawDegrees,
                  float scale, Transform* parent) {
    GameObject& object = createGameObject(name, parent);
    // Position, yaw and scale are relative to the parent: under a parent scaled by 2, an offset of
    // 3 m becomes 6 m.
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    object.transform().setLocalScale(glm::vec3(scale));
    object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

} // namespace vd::SceneryArt
