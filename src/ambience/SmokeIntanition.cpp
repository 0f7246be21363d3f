/*
 * Clones the smoke for each wheel in awake, then has onEnable run a timed burst on the clones.
 * Awake must come first, since setSmoke reaches only the systems gathered there.
 */
#include "ambience/SmokeIntanition.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {

void SmokeIntanition::awake() {
    if (!wheelSmoke.build) return;
    for (const auto& wheel : allWheelColliders) {
        if (!wheel) continue;
        GameObject& smoke = instantiate(wheelSmoke, transform().position(), transform().rotation(), &wheel->transform());
        // The clone was made at this object's position; this moves it to the wheel's origin.
        smoke.transform().setLocalPosition(glm::vec3(0.0f));
        if (auto* particles = smoke.getComponentInChildren<ParticleSystem>(true)) {
            particles->enableEmission = false;
            wheelParticles.emplace_back(particles);
        }
    }
}

void SmokeIntanition::setSmoke(bool on) {
    for (const auto& particles : wheelParticles)
        if (particles) particles->enableEmission = on;
}

void SmokeIntanition::onEnable() {
    setSmoke(true);
    invoke([this] {
        if (!audioSkidMarks) return;
        // Restored for each burst, because fixedUpdate keeps wearing the volume down.
        audioSkidMarks->volume = 1.0f;
        audioSkidMarks->play();
    }, 0.2f);
    invoke([this] { DisableSmoke(); }, 1.2f);
}

void SmokeIntanition::fixedUpdate() {
    // Loses 1 per second, so a volume of 1 set at 0.2 s reaches 0 near 1.2 s, as the smoke stops.
    if (audioSkidMarks) audioSkidMarks->volume = std::max(0.0f, audioSkidMarks->volume - Time::deltaTime());
}

void SmokeIntanition::DisableSmoke() { setSmoke(false); }

void SmokeIntanition::disaleSkidSound() {
    if (audioSkidMarks) audioSkidMarks->stop();
}

} // namespace vd
