#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>

namespace vd {
namespace {
Engine* g_current = nullptr;
// Steps owed within this much of a whole step still run, so 1/60 s frames add up to 0.02 s exactly.
constexpr double kStepTolerance = 1e-9;
} // namespace

Engine::Engine() {
    Time::reset();
    g_current = this;
}

Engine::~Engine() {
    scenes_.unloadAll();
    scheduler_.clear();
    dispatcher_.clear();
    systems_.clear();
    systemsVersion_ = ++lastSystemsVersion_;
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::useWallClock(bool wallClock) { Time::wallClock_ = wallClock; }

template <typename Hook> void Engine::forEachLive(std::uint8_t hookBit, Hook hook) {
    HookList& list = hookLists_[static_cast<std::size_t>(std::countr_zero(hookBit))];
    if (!list.listed || list.structure != Scene::structureChanges() || list.emptyHooks != Component::emptyHooksNoted_) {
        list.components.clear();
        for (Scene* scene : scenes_.loadedScenes())
            for (const auto& object : scene->objects())
                for (const auto& c : object->components())
                    if (!(c->emptyHooks_ & hookBit)) list.components.push_back(c.get());
        list.listed = true;
        list.structure = Scene::structureChanges();
        list.emptyHooks = Component::emptyHooksNoted_;
        list.livePicked = false;
    }
    if (!list.livePicked || list.liveChanges != Component::liveChanges_) {
        list.live.clear();
        for (std::size_t i = 0; i < list.components.size(); ++i)
            if (list.components[i]->live_) list.live.push_back(i);
        list.livePicked = true;
        list.liveChanges = Component::liveChanges_;
    }
    // Objects and components that come during the walk have not started, so they would not be
    // called; those that go are only freed at the end of the frame.
    const auto visit = [&](Component* c) {
        // The component's own state first: most that are skipped are not live (their object is
        // inactive), and that answers without reading the object.
        if (!c->live_ || !c->started_ || c->destroyQueued_ || (c->emptyHooks_ & hookBit)) return;
        const GameObject& object = c->gameObject();
        if (object.activeInHierarchy() && !object.destroyQueued()) hook(*c);
    };
    const auto visitFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < list.components.size(); ++i) visit(list.components[i]);
    };
    if (list.live.size() == list.components.size()) return visitFrom(0); // all live: the plain walk
    for (const std::size_t i : list.live) {
        visit(list.components[i]);
        // A hook woke or put to sleep components: the rest of the walk looks at every listed one.
        if (list.liveChanges != Component::liveChanges_) return visitFrom(i + 1);
    }
}

void Engine::queueStart(Component& component) { pendingStart_.emplace_back(&component); }

void Engine::runPendingStarts() {
    // Starting may enable more components; they join the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->live_ || c->destroyQueued_) continue;
        c->started_ = true;
        c->start();
    }
    pendingStart_.clear();
}

void Engine::runFrame(float unscaledSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();

    const float unscaled = std::min(unscaledSeconds, Time::kMaximumDeltaTime);
    Time::unscaledDeltaTime_ = unscaled;
    Time::deltaTime_ = unscaled * Time::timeScale_;
    Time::unscaledTime_ += unscaled;
    ++Time::frameCount_;

    dispatcher_.deliver();
    for (auto& s : systems_) s->pollInput();
    runPendingStarts();

    // Fixed steps are paid out of scaled time; fixedTime leads time by at most one step.
    fixedAccumulator_ += Time::deltaTime_;
    const double step = Time::fixedDeltaTime_;
    while (fixedAccumulator_ + kStepTolerance >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedStep_ = true;
        Time::fixedTime_ += step;
        ++Time::fixedStepCount_;
        for (auto& s : systems_) s->beforePhysicsStep();
        forEachLive(Component::kFixedUpdateHook, [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_) s->physicsStep(static_cast<float>(step));
        Time::inFixedStep_ = false;
        ++stats_.fixedSteps;
        runPendingStarts();
    }
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

    Time::time_ += Time::deltaTime_;
    runPendingStarts();
    forEachLive(Component::kUpdateHook, [](Component& c) { c.update(); });
    scheduler_.run();
    forEachLive(Component::kLateUpdateHook, [](Component& c) { c.lateUpdate(); });
    for (auto& s : systems_) s->lateFrame();

    if (rendering_)
        for (auto& s : systems_) s->render();

    scenes_.endOfFrame();
    for (auto& s : systems_) s->endFrame();

    ++stats_.frames;
    stats_.frameTimes.add(std::chrono::duration<float, std::milli>(Clock::now() - wallStart).count());
}

} // namespace vd
