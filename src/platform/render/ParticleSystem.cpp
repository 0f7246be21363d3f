/*
 * Simulates particles in world space and turns them into quads for the renderer. Each update()
 * moves and ages the live ones, removes the expired, then spawns what the emission rate owes;
 * emit() spawns directly, even while stopped or with emission off. Both go through spawn(), which
 * holds the maxParticles limit. buildBillboards() only reads the particles, so it can run once per
 * camera.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/EnabledSet.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd {

void ParticleSystem::awake() {
    // Seeded by the object's slot, so systems in different slots do not move in step; the unsigned
    // product may wrap harmlessly.
    rng_.seed(static_cast<unsigned>(handle().slot) * 2654435761u + 1u);
    playing_ = playOnAwake;
}

void ParticleSystem::onEnable() { EnabledSet<ParticleSystem>::add(this); }
void ParticleSystem::onDisable() { EnabledSet<ParticleSystem>::remove(this); }

void ParticleSystem::play() { playing_ = true; }
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
    // At the limit the new particle is dropped, not queued, and no live one is replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    glm::vec3 position = t.position();
    if (boxSize != glm::vec3(0.0f))
        position = t.transformPoint((glm::vec3(random01(), random01(), random01()) - 0.5f) * boxSize);
    // A direction inside the cone around the object's up axis.
    const float spread = glm::radians(coneAngle) * std::sqrt(random01());
    const float around = glm::two_pi<float>() * random01();
    const glm::vec3 local(std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around));
    // With speed 1.5 and variation 0.3 this gives 1.05 to 1.95 m/s.
    const float speed = startSpeed * (1.0f + speedVariation * (random01() * 2.0f - 1.0f));
    // Lives vary from 0.8 to 1.2 times startLifetime, so a burst does not vanish all at once.
    particles_.push_back({position, t.transformDirection(local) * speed, 0.0f, startLifetime * (0.8f + 0.4f * random01())});
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Before spawning, so that the expired make room under maxParticles, and before drawing, so
    // that age / lifetime stays below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || !enableEmission) {
        // Drops the unpaid fraction, so a restart begins from zero.
        emitDebt_ = 0.0f;
        return;
    }
    // Fractions carry over between frames: 10 a second at 0.016 s adds 0.16, so the first particle
    // comes on the seventh update.
    emitDebt_ += emissionRate * std::max(QualitySettings::current().particleBudget, lowestBudget) * dt;
    while (emitDebt_ >= 1.0f) {
        // Paid even when spawn() refuses, so a full system builds up no backlog to release later.
        emitDebt_ -= 1.0f;
        spawn();
    }
}

// The returned mesh is overwritten by the next call, so draw it before building for another
// camera.
const Mesh& ParticleSystem::buildBillboards(glm::vec3 right, glm::vec3 up) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float k = p.age / p.lifetime;
        const float half = glm::mix(startSize, endSize, k) * 0.5f;
        const Color color = glm::mix(startColor, endColor, k);
        glm::vec3 side = right * half, rise = up * half;
        // Nearly still particles stay plain quads, as a zero velocity has no direction to
        // normalise.
        if (stretch > 0.0f && glm::length(p.velocity) > 0.01f) {
            // Streaks: one axis along the motion, lengthened by the speed.
            rise = p.velocity * stretch * 0.5f + glm::normalize(p.velocity) * half;
            // Across both the motion and the view direction, at 0.3 of the normal width, so a
            // streak shows its flat side.
            side = glm::normalize(glm::cross(rise, glm::cross(right, up))) * half * 0.3f;
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec3 n = glm::cross(right, up);
        vertices.push_back({p.position - side - rise, n, color, {0, 0}});
        vertices.push_back({p.position + side - rise, n, color, {1, 0}});
        vertices.push_back({p.position + side + rise, n, color, {1, 1}});
        vertices.push_back({p.position - side + rise, n, color, {0, 1}});
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    billboards_.set(std::move(vertices), std::move(indices));
    return billboards_;
}

} // namespace vd
