/*
 * Boils the conditions for a component to run down to one flag and calls its enable and disable
 * hooks when that flag flips. Timed calls and coroutines go to the current engine's scheduler with
 * this component as owner, so they need a running engine.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vd {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLiveState();
}

bool Component::isActiveAndEnabled() const { return live_; }

bool Component::destroyQueued() const { return destroyQueued_ || owner_->destroyQueued(); }

void Component::refreshLiveState() {
    const bool shouldLive = enabled_ && awoken_ && !destroyQueued_ && owner_->activeInHierarchy();
    if (shouldLive == live_) return;
    // Set before the hook runs, so a hook that calls `setEnabled` compares against the new state.
    live_ = shouldLive;
    ++liveChanges_;
    if (live_) {
        onEnable();
        // Only queued: the engine calls `start` later, and a component switched off by then is
        // skipped and queued again when next enabled.
        if (!started_ && Engine::exists()) Engine::current().queueStart(*this);
    } else {
        onDisable();
    }
}

void Component::invoke(std::function<void()> call, float seconds) {
    Engine::current().scheduler().invoke(*this, std::move(call), Time::time() + seconds);
}

void Component::invokeRepeating(std::function<void()> call, float delay, float period) {
    Engine::current().scheduler().invoke(*this, std::move(call), Time::time() + delay, period);
}

void Component::cancelInvoke() { Engine::current().scheduler().cancelInvokes(*this); }

RoutineId Component::startCoroutine(Routine routine) {
    return Engine::current().scheduler().start(*this, std::move(routine));
}

void Component::stopCoroutine(RoutineId id) { Engine::current().scheduler().stop(id); }

void Component::stopAllCoroutines() { Engine::current().scheduler().stopAll(*this); }

} // namespace vd
