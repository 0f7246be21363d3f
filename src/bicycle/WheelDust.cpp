/*
 * Emits dust at the rear wheel's contact point after the frame's other updates, at a rate set by
 * speed and slip, plus a puff on landing. The particle system lives on a separate object that this
 * component creates and destroys. Air time builds up while the wheel is off the ground and is
 * spent at the next contact.
 */
#include "bicycle/WheelDust.h"

#include "bicycle/bicycle_code.h"
#include "platform/audio/GroundSurface.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <cmath>

namespace vd {

float WheelDust::rateAt(float speed, float slip) const {
    const float moving = std::clamp(speed / 40.0f, 0.0f, 1.5f);
    // With the default rates, 20 km/h and half slip give 40 × 0.5 + 60 × 0.5 = 50 particles a
    // second. Below 3 km/h there are none.
    return speed < 3.0f ? 0.0f : fullRate * moving + slipRate * std::clamp(slip, 0.0f, 1.0f) * std::min(1.0f, moving * 3.0f);
}

void WheelDust::start() {
    bike_ = gameObject().getComponent<bicycle_code>();
    // A root object of its own: the particles stay where they were kicked up, whatever the bicycle does.
    GameObject& cloud = createGameObject("wheel dust");
    ParticleSystem& p = cloud.addComponent<ParticleSystem>();
    ParticlePresets::dust(p, colour); // emitted here, by speed and slip
    dust_ = &p;
}

void WheelDust::onDestroy() {
    // The cloud is not a child of the bicycle, so it has to be destroyed explicitly.
    if (ParticleSystem* dust = dust_.get()) destroy(&dust->gameObject());
}

void WheelDust::lateUpdate() {
    const bicycle_code* bike = bike_.get();
    ParticleSystem* dust = dust_.get();
    if (!bike || !dust || !Engine::current().rendering()) return;
    const WheelCollider* rear = bike->coll_rearWheel.get();
    WheelHit hit;
    if (!rear || !rear->getGroundHit(hit) || !hit.collider) {
        airborne_ += Time::deltaTime();
        return;
    }
    const GroundSurface* ground = hit.collider->gameObject().getComponent<GroundSurface>();
    const bool dusty = !ground || ground->surface == TyreSurface::Dirt;
    dust->transform().setPosition(hit.point + glm::vec3(0.0f, 0.05f, 0.0f));
    const float budget = QualitySettings::current().particleBudget;
    // At full budget, 0.6 s in the air gives 24 particles; the factor stops growing at 1.1 s.
    if (airborne_ >= landingAirTime && !bike->crashed && dusty)
        dust->emit(static_cast<int>(landingPuff * budget * std::min(1.5f, 0.4f + airborne_)));
    airborne_ = 0.0f;
    if (!dusty) {
        // Dropped so that no leftover dust appears on returning to dirt.
        owed_ = 0.0f;
        return;
    }
    const float slip = std::max(std::abs(hit.forwardSlip), std::abs(hit.sidewaysSlip) * 2.0f);
    owed_ += rateAt(bike->bikeSpeed, slip) * budget * Time::deltaTime();
    // Only whole particles are emitted and the fraction carries over: at 0.83 due per frame, the
    // first frame emits none and the second emits one, leaving about 0.67.
    const int now = static_cast<int>(owed_);
    dust->emit(now);
    owed_ -= static_cast<float>(now);
}

} // namespace vd
