#pragma once
// The frame loop. One engine exists at a time; components reach it through Engine::current().
//
// A frame: 0 deliver what other threads posted to the main thread → 1 poll input (or scripted input) → 2 fixed steps while scaled time is owed: physics-step
// hooks, then each system's physics step (world step, triggers) → 3 frame hooks, due delayed calls
// and routines, late-frame hooks → 4 render → 5 end-of-frame destruction and scene switch.
#include "platform/core/FrameTimes.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vd {

class Component;

// A piece of the engine layer that takes part in the loop (input, physics, audio, renderer).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void pollInput() {}
    virtual void beforePhysicsStep() {} // ahead of the components' physics-step hooks
    virtual void physicsStep(float /*dt*/) {}
    virtual void lateFrame() {}
    virtual void render() {}
    virtual void endFrame() {}
};

struct FrameStats {
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    FrameTimes frameTimes; // wall time of each frame
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }

    template <typename T, typename... Args> T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemsVersion_ = ++lastSystemsVersion_;
        return ref;
    }
    // Asked many times a frame (the physics world by every ray): each thread keeps its last answer
    // per system type until a system is added or another engine runs.
    template <typename T> T* system() const {
        thread_local struct {
            std::uint64_t version = 0;
            T* match = nullptr;
        } memo;
        if (memo.version != systemsVersion_) memo = {systemsVersion_, findSystem<T>()};
        return memo.match;
    }

    // Runs one frame that lasted `unscaledSeconds` of real time.
    void runFrame(float unscaledSeconds);
    // Real time advances by wall clock (window) or by the frame times given (headless).
    void useWallClock(bool wallClock);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    const FrameStats& stats() const { return stats_; }
    bool rendering() const { return rendering_; }
    void setRendering(bool rendering) { rendering_ = rendering; }

private:
    friend class Component;
    template <typename T> T* findSystem() const {
        for (const auto& s : systems_)
            if (auto* match = dynamic_cast<T*>(s.get())) return match;
        return nullptr;
    }
    static inline std::uint64_t lastSystemsVersion_ = 0; // engines and their system lists, numbered
    std::uint64_t systemsVersion_ = ++lastSystemsVersion_;

    void queueStart(Component& component);
    void runPendingStarts();
    template <typename Hook> void forEachLive(std::uint8_t hookBit, Hook hook);

    // Per hook, the components a walk over every loaded object would reach, in that order (the
    // persistent scene, then the active one; objects, then their components), less those whose
    // class leaves the hook empty. Listed again after any object or component comes or goes, or
    // a component is found to leave a hook empty. Of those, the places of the live ones are picked
    // again whenever any component wakes or sleeps: most listed components sit on inactive objects.
    struct HookList {
        bool listed = false;
        std::uint64_t structure = 0;  // Scene::structureChanges() when listed
        std::uint64_t emptyHooks = 0; // Component::emptyHooksNoted_ when listed
        std::vector<Component*> components;
        bool livePicked = false;
        std::uint64_t liveChanges = 0; // Component::liveChanges_ when picked
        std::vector<std::size_t> live; // places in `components`
    };
    std::array<HookList, 3> hookLists_;

    SceneManager scenes_;
    Scheduler scheduler_;
    MainThreadDispatcher dispatcher_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<ObjectRef<Component>> pendingStart_;
    double fixedAccumulator_ = 0.0;
    FrameStats stats_;
    bool quitRequested_ = false;
    bool rendering_ = false;
};

} // namespace vd
