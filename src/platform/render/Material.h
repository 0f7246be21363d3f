#pragma once
// How a surface is drawn: shader kind, colour, texture with offset/scale (scrolling textures),
// emission and blending. A plain record: components change fields in place (a skid mark fades
// its own material's alpha), and renderers sharing a material all see the change.
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace vd {

enum class ShaderKind {
    Lit,      // directional + ambient light, fog, shadows
    Unlit,    // colour and texture only (fog still applies)
    Sky,      // a vertical gradient with a sun, drawn behind everything
    Particle, // camera-facing quads, vertex colour
};

enum class BlendMode { Opaque, Transparent, Additive };

struct Material {
    std::string name = "material";
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color{1.0f};
    TexturePtr mainTexture;                 // none: white
    glm::vec2 mainTextureOffset{0.0f};      // in texture repeats; scrolled by animators
    glm::vec2 mainTextureScale{1.0f};
    Color emission{0.0f};                   // added after lighting (lamps, coin glint)
    float specular = 0.0f;                  // 0..1 sheen of the sun on paint and chrome
    bool doubleSided = false;
    bool castShadows = true;

    // Sky materials only.
    Color skyTop = rgb(0x3A7BD5);
    Color skyHorizon = rgb(0xBFE3F5);
    Color skyGround = rgb(0x6B7D5C);
    float sunSize = 0.03f;                  // angular radius, radians
    Color sunColor = rgb(0xFFF4D6);

    bool transparent() const { return blend != BlendMode::Opaque; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string name, Color color, ShaderKind shader = ShaderKind::Lit) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->shader = shader;
    return m;
}

// The lit white material that procedural meshes share: their colours ride on the vertices, so a
// whole scene of props draws with one material.
inline MaterialPtr vertexColourPaint() {
    static MaterialPtr paint = makeMaterial("vertex colour paint", Color(1.0f));
    return paint;
}

} // namespace vd
