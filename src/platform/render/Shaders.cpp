#include "platform/render/Shaders.h"

namespace vd::shaders {

// The surface programs' sources, compiled with LIT, TEXTURED, SHADOWS, SPECULAR (0 or 1), FOG
// (0 off, 1 linear, 2 exp, 3 exp2), PER_FACE (`flat` for meshes whose triangles each have one
// normal and one colour, else empty) and FACE_LIGHT (1 for lit meshes of such faces) defined in
// front.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uModelViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
out vec3 vWorld;
PER_FACE out vec3 vNormal;
PER_FACE out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWS
// The sun's projection is orthographic, so the position in its shadow map is linear in the world
// position and interpolates exactly: one transform per vertex instead of one per pixel.
uniform mat4 uLightViewProjection;
out vec3 vShadow; // shadow-map position (xy) and depth (z), 0..1
#endif
#if FACE_LIGHT
// A face with one normal has one sun angle and one ambient light: worked out once per triangle,
// for both of its sides, as a double-sided face shows its back.
uniform vec3 uSunDirection;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
flat out vec4 vFrontLight; // ambient light (rgb) and the sun's angle (cosine) on the front
flat out vec3 vBackAmbient;
#endif
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vWorld = (uModel * p).xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
#if FACE_LIGHT
    vec3 n = normalize(vNormal);
    vFrontLight = vec4(mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5), dot(n, -uSunDirection));
    vBackAmbient = mix(uAmbientGround, uAmbientSky, -n.y * 0.5 + 0.5);
#endif
#if TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#if SHADOWS
    vShadow = (uLightViewProjection * vec4(vWorld, 1.0)).xyz * 0.5 + 0.5;
#endif
    gl_Position = uModelViewProjection * p;
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vWorld;
PER_FACE in vec3 vNormal;
PER_FACE in vec4 vColor;
uniform vec4 uColor;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec3 uSunDirection; // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform float uSpecular;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogParams; // density, start, end
#if SHADOWS
in vec3 vShadow;
uniform float uShadowStrength;
uniform float uShadowTexel; // 1 / the map's size
uniform sampler2DShadow uShadowMap;
#endif
#if FACE_LIGHT
flat in vec4 vFrontLight;
flat in vec3 vBackAmbient;
#endif
out vec4 fragColor;

// `facing`: the cosine of the sun's angle to the surface.
float sunVisibility(float facing) {
#if SHADOWS
    vec3 p = vShadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = clamp(1.0 - facing, 0.0, 1.0);
    float bias = 0.0008 + 0.002 * slope;
    // Two filtered look-ups half a texel either way along the diagonal, each comparing its four
    // nearest texels: a shadow's edge fades over three texels instead of stepping from texel to
    // texel, which at a distance breaks into blotches.
    float o = 0.5 * uShadowTexel, z = p.z - bias;
    float lit = 0.5 * (texture(uShadowMap, vec3(p.x - o, p.y - o, z)) + texture(uShadowMap, vec3(p.x + o, p.y + o, z)));
    return mix(1.0 - uShadowStrength, 1.0, lit);
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = uColor * vColor;
#if TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 color = base.rgb;
#if LIT
#if SPECULAR || !FACE_LIGHT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
#if FACE_LIGHT
    float facing = gl_FrontFacing ? vFrontLight.w : -vFrontLight.w;
    vec3 ambient = gl_FrontFacing ? vFrontLight.rgb : vBackAmbient;
#else
    float facing = dot(n, -uSunDirection);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#endif
    // Faces turned from the sun need no shadow lookup.
    float sun = facing > 0.0 ? facing * sunVisibility(facing) : 0.0;
    vec3 lit = color * (ambient + uSunColor * sun);
#if SPECULAR
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(toEye - uSunDirection);
    lit += uSunColor * uSpecular * pow(max(dot(n, halfway), 0.0), 48.0) * step(0.001, sun);
#endif
    color = lit;
#endif
    color += uEmission;
#if FOG != 0
    float d = length(vWorld - uCameraPosition);
#if FOG == 1
    float keep = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
#elif FOG == 2
    float keep = exp(-uFogParams.x * d);
#else
    float keep = exp(-pow(uFogParams.x * d, 2.0));
#endif
    color = mix(uFogColor, color, keep);
#endif
    fragColor = vec4(color, base.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModelViewProjection;
void main() { gl_Position = uLightModelViewProjection * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle covering the screen; each pixel's view ray picks its sky colour.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Software GL pays for every pow, cos and both sides of a branch in each sky pixel: one pow picks
// the gradient above or below the horizon, the glow's powers are squarings, the disc's cosines
// come as uniforms.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec2 uSunDisc; // cosines of the disc's outer and inner angular radius
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    bool above = d.y >= 0.0;
    vec3 sky = mix(uHorizon, above ? uTop : uGround, pow(abs(d.y), above ? 0.6 : 0.4));
    float toSun = dot(d, -uSunDirection);
    float disc = smoothstep(uSunDisc.x, uSunDisc.y, toSun);
    float s = max(toSun, 0.0), s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    float glow = s32 * s32 * 0.5 + s4 * s2 * 0.15;
    fragColor = vec4(sky + uSunColor * (disc + glow), 1.0);
}
)";

// One triangle covering the screen, with texture coordinates.
const char* const kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Boxes of whole pixels of a target of uTarget pixels, at the depth uDepth (-1: the near plane),
// with the target's texture coordinates.
const char* const kPixelBoxVertex = R"(#version 330 core
layout(location = 0) in vec2 aPixel;
uniform vec2 uTarget;
uniform float uDepth;
out vec2 vUv;
void main() {
    vUv = aPixel / uTarget;
    gl_Position = vec4(vUv * 2.0 - 1.0, uDepth, 1.0);
}
)";

// The 3D image scaled into the window: one texture look-up a pixel, nearest or filtered as the
// copy binds it. A look-up at interpolated coordinates and nothing else is a software
// rasteriser's fast path, far cheaper than a blit or coordinates worked out per pixel.
const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Depth alone.
const char* const kDepthOnlyFragment = R"(#version 330 core
void main() {}
)";

// Edge smoothing after the image is drawn, in two passes: the first copies the image and marks
// the pixels where the brightness changes across the pixel (near depth), the second blends those
// alone along the edge's direction (a few taps instead of many samples per pixel). Both passes
// start with this part, so that they agree on what is an edge.
const char* const kEdgeCommon = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;      // filtered, for the blend's taps between pixels
uniform sampler2D uScenePixels; // the same image unfiltered, for whole pixels
uniform vec2 uTexel; // 1 / the image's size
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// A pixel of the image at a fixed offset from this one: software GL looks it up cheaper this way
// than by index, and the image's own edge stands in beyond it.
#define PIXEL(dx, dy) textureOffset(uScenePixels, vUv, ivec2(dx, dy)).rgb
vec3 centrePixel() { return texture(uScenePixels, vUv).rgb; }
// The brightness of the four diagonal neighbours and the range over them and the centre.
struct Corners { float nw, ne, sw, se, lo, hi; };
Corners corners(vec3 centre) {
    Corners c;
    c.nw = luma(PIXEL(-1, 1)); c.ne = luma(PIXEL(1, 1));
    c.sw = luma(PIXEL(-1, -1)); c.se = luma(PIXEL(1, -1));
    float m = luma(centre);
    c.lo = min(m, min(min(c.nw, c.ne), min(c.sw, c.se)));
    c.hi = max(m, max(max(c.nw, c.ne), max(c.sw, c.se)));
    return c;
}
bool isEdge(Corners c) { return !(c.hi - c.lo < max(0.05, c.hi * 0.125)); }
)";

const char* const kEdgeMarkFragment = R"(
void main() {
    vec3 centre = centrePixel();
    fragColor = vec4(centre, 1.0);
    gl_FragDepth = isEdge(corners(centre)) ? 0.0 : 1.0;
}
)";

// Drawn at mid depth with the depth test passing in front of the marks only: unmarked pixels
// are never shaded.
const char* const kEdgeSmoothFragment = R"(
vec3 at(vec2 offset) { return texture(uScene, vUv + offset * uTexel).rgb; }
void main() {
    Corners c = corners(centrePixel());
    vec2 dir = vec2(-((c.nw + c.ne) - (c.sw + c.se)), (c.nw + c.sw) - (c.ne + c.se));
    float reduce = max((c.nw + c.ne + c.sw + c.se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0);
    vec3 near = 0.5 * (at(dir * (1.0 / 3.0 - 0.5)) + at(dir * (2.0 / 3.0 - 0.5)));
    vec3 far = near * 0.5 + 0.25 * (at(dir * -0.5) + at(dir * 0.5));
    float l = luma(far);
    fragColor = vec4(l < c.lo || l > c.hi ? near : far, 1.0);
}
)";

// ImGui draw lists: pixel positions, a texture and a colour per vertex. The UI programs' sources,
// compiled with PER_TRIANGLE (`flat` for fills of one colour over each triangle, taken as it is
// rather than interpolated for every pixel, else empty) defined in front.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
PER_TRIANGLE out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Solid UI fills: the colour alone. A software rasteriser pays for every texture sample, and
// half the menu's pixels are plain panels.
const char* const kUiSolidFragment = R"(
PER_TRIANGLE in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace vd::shaders
