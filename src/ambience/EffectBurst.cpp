/*
 * Emits `particles` particles on each enable; without a particle system nothing happens.
 */
#include "ambience/EffectBurst.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace vd {

void EffectBurst::onEnable() {
    if (auto* system = gameObject().getComponent<ParticleSystem>()) system->emit(particles);
}

} // namespace vd
