#pragma once
// Smoke, rain, snow, coin sparkle and explosions: points emitted from the object (along its up
// axis within a cone, or anywhere in a box), moved by their speed and gravity, growing and fading
// over their life, drawn as camera-facing quads. Emission can be switched off and bursts emitted.
// Simulated in scaled time; each system has its own random stream, so particles never disturb
// the game's seeded random numbers.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <random>
#include <vector>

namespace vd {

class ParticleSystem : public Component {
public:
    // Settings.
    bool enableEmission = true;
    float emissionRate = 10.0f;   // particles per second
    bool playOnAwake = true;
    float startLifetime = 2.0f;   // s
    float startSpeed = 1.5f;      // m/s
    float speedVariation = 0.3f;  // fraction of the speed, either way
    float startSize = 0.4f;       // m
    float endSize = 1.2f;         // m
    Color startColor{1.0f, 1.0f, 1.0f, 0.8f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f};      // m/s², world space
    float coneAngle = 20.0f;      // degrees around the object's up axis
    glm::vec3 boxSize{0.0f};      // m; non-zero: spawn anywhere in this box instead of at the centre
    float stretch = 0.0f;         // s; rain streaks lengthen by speed × stretch
    int maxParticles = 400;
    // The share of `emissionRate` kept at every quality level, however low its particle budget:
    // weather has to be seen at all of them, and its flakes and streaks are a few pixels each.
    float lowestBudget = 0.0f;
    MaterialPtr material;

    void play();
    void stop(); // stops emitting; live particles finish their lives
    bool isPlaying() const { return playing_; }
    void emit(int count); // a burst, now
    void clear();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Rebuilds the quads facing a camera with these axes (renderer).
    const Mesh& buildBillboards(glm::vec3 cameraRight, glm::vec3 cameraUp);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime;
    };
    void spawn();
    float random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

    std::vector<Particle> particles_;
    Mesh billboards_{"particles"};
    std::minstd_rand rng_{12345u};
    float emitDebt_ = 0.0f;
    bool playing_ = false;
};

} // namespace vd
