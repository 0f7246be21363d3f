/*
 * Sets the look of an existing ParticleSystem for one effect per function, mostly by plain
 * assignment. Settings a preset does not name keep what the system already had, so a preset laid
 * over another can leave traces of the first. Each material comes from particleMaterial(), and
 * they all share one dot texture.
 */
#include "platform/render/ParticlePresets.h"

#include "platform/render/ParticleSystem.h"

namespace vd::ParticlePresets {
namespace {

// A round dot fading to its edge, shared by every preset.
TexturePtr softDot() {
    // Built on the first call and then handed out again, so all presets point at the same texture.
    static TexturePtr texture = [] {
        auto t = std::make_shared<Texture>("soft dot", 64, 64, Texture::Filter::Linear, Texture::Wrap::Clamp);
        t->fillWhenUsed([](float u, float v) {
            // Distance from the centre: 0 in the middle, 1 at the middle of an edge, about 1.41 in
            // a corner, which the clamp below turns fully transparent.
            const float d = glm::length(glm::vec2(u, v) * 2.0f - 1.0f);
            const float a = glm::clamp(1.0f - d, 0.0f, 1.0f);
            return Color(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a));
        });
        return t;
    }();
    return texture;
}

MaterialPtr particleMaterial(const char* name, BlendMode blend) {
    auto m = makeMaterial(name, Color(1.0f), ShaderKind::Particle);
    m->blend = blend;
    m->mainTexture = softDot();
    m->castShadows = false;
    return m;
}

} // namespace

void smoke(ParticleSystem& p) {
    p.emissionRate = 18.0f;
    p.startLifetime = 2.2f;
    p.startSpeed = 0.8f;
    p.startSize = 0.35f;
    p.endSize = 1.6f;
    p.coneAngle = 30.0f;
    p.gravity = {0.0f, 0.3f, 0.0f};
    p.startColor = {0.75f, 0.74f, 0.72f, 0.55f};
    p.endColor = {0.85f, 0.85f, 0.85f, 0.0f};
    p.material = particleMaterial("smoke", BlendMode::Transparent);
}

void dust(ParticleSystem& p, Color colour) {
    smoke(p);
    // Must follow smoke(), whose values these lines replace; the rate and the material stay
    // smoke's. With emission off only emit() makes particles.
    p.enableEmission = false;
    p.maxParticles = 160;
    p.startLifetime = 1.1f;
    p.startSpeed = 0.9f;
    p.coneAngle = 60.0f;
    p.startSize = 0.2f;
    p.endSize = 1.6f;
    p.gravity = {0.0f, 0.15f, 0.0f};
    p.startColor = withAlpha(colour, 0.65f);
    p.endColor = withAlpha(glm::mix(colour, Color(1.0f), 0.2f), 0.0f);
}

void rain(ParticleSystem& p) {
    // At 450 a second living 1.2 s on average, about 540 drops are alive, under the cap of 900.
    p.emissionRate = 450.0f;
    p.maxParticles = 900;
    p.startLifetime = 1.2f;
    // Drops start at rest and gravity alone moves them: 0.5 × 16 × 1.2² is about 11.5 m in an
    // average life.
    p.startSpeed = 0.0f;
    p.speedVariation = 0.0f;
    p.gravity = {0.0f, -16.0f, 0.0f};
    p.boxSize = {30.0f, 2.0f, 30.0f};
    p.startSize = 0.05f;
    p.endSize = 0.05f;
    p.stretch = 0.05f;
    p.startColor = {0.75f, 0.82f, 0.95f, 0.45f};
    p.endColor = {0.75f, 0.82f, 0.95f, 0.45f};
    p.material = particleMaterial("rain", BlendMode::Transparent);
}

void snow(ParticleSystem& p) {
    // About 160 × 5 = 800 flakes alive; a longer life or higher rate soon meets the cap, and
    // spawns are then dropped.
    p.emissionRate = 160.0f;
    p.maxParticles = 900;
    p.startLifetime = 5.0f;
    p.startSpeed = 0.3f;
    p.coneAngle = 90.0f;
    p.gravity = {0.2f, -1.2f, 0.0f};
    p.boxSize = {30.0f, 2.0f, 30.0f};
    p.startSize = 0.1f;
    p.endSize = 0.08f;
    p.startColor = {1.0f, 1.0f, 1.0f, 0.95f};
    p.endColor = {1.0f, 1.0f, 1.0f, 0.6f};
    p.material = particleMaterial("snow", BlendMode::Transparent);
}

void sparkle(ParticleSystem& p) {
    p.emissionRate = 6.0f;
    p.startLifetime = 0.7f;
    p.startSpeed = 0.4f;
    p.coneAngle = 180.0f;
    p.boxSize = {0.6f, 0.6f, 0.2f};
    p.startSize = 0.18f;
    p.endSize = 0.02f;
    p.startColor = {1.0f, 0.93f, 0.55f, 1.0f};
    p.endColor = {1.0f, 0.8f, 0.3f, 0.0f};
    p.material = particleMaterial("sparkle", BlendMode::Additive);
}

void explosion(ParticleSystem& p) {
    p.enableEmission = false;
    p.maxParticles = 120;
    p.startLifetime = 0.9f;
    p.startSpeed = 7.0f;
    // Speeds spread from 2.8 to 11.2 m/s, so the burst fills a ball, not a shell.
    p.speedVariation = 0.6f;
    p.coneAngle = 180.0f;
    p.gravity = {0.0f, -4.0f, 0.0f};
    p.startSize = 0.8f;
    p.endSize = 2.6f;
    p.startColor = {1.0f, 0.75f, 0.25f, 1.0f};
    p.endColor = {0.35f, 0.3f, 0.28f, 0.0f};
    p.material = particleMaterial("explosion", BlendMode::Additive);
}

} // namespace vd::ParticlePresets
