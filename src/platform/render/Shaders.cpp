#include "platform/render/Shaders.h"

namespace vd::shaders {

const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vShadow = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uSunDirection; // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform float uSpecular;
uniform vec3 uCameraPosition;
uniform int uFogMode; // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 uFogColor;
uniform vec3 uFogParams; // density, start, end
uniform int uShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

float sunVisibility(vec3 normal) {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = clamp(1.0 - dot(normal, -uSunDirection), 0.0, 1.0);
    float bias = 0.0008 + 0.002 * slope;
    float lit = 0.0;
    for (int x = -1; x <= 1; x += 2)
        for (int y = -1; y <= 1; y += 2)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * 0.5 * uShadowTexel, p.z - bias));
    return mix(1.0 - uShadowStrength, 1.0, lit * 0.25);
}

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    if (base.a < 0.01) discard;
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float sun = max(dot(n, -uSunDirection), 0.0) * sunVisibility(n);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 lit = color * (ambient + uSunColor * sun);
        if (uSpecular > 0.0) {
            vec3 toEye = normalize(uCameraPosition - vWorld);
            vec3 halfway = normalize(toEye - uSunDirection);
            lit += uSunColor * uSpecular * pow(max(dot(n, halfway), 0.0), 48.0) * step(0.001, sun);
        }
        color = lit;
    }
    color += uEmission;
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPosition);
        float keep = uFogMode == 1 ? clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0)
                   : uFogMode == 2 ? exp(-uFogParams.x * d)
                                   : exp(-pow(uFogParams.x * d, 2.0));
        color = mix(uFogColor, color, keep);
    }
    fragColor = vec4(color, base.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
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

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 sky = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.6)) : mix(uHorizon, uGround, pow(-d.y, 0.4));
    float toSun = dot(d, -uSunDirection);
    float disc = smoothstep(cos(uSunSize), cos(uSunSize * 0.8), toSun);
    float glow = pow(max(toSun, 0.0), 64.0) * 0.5 + pow(max(toSun, 0.0), 6.0) * 0.15;
    fragColor = vec4(sky + uSunColor * (disc + glow), 1.0);
}
)";

// ImGui draw lists: pixel positions, a texture and a colour per vertex.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

} // namespace vd::shaders
