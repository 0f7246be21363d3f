#pragma once
// A behaviour attached to a GameObject. The loop calls its hooks in this order: created (awake),
// enabled, before the first frame (start, once), each physics step, each frame, late each frame,
// and disabled / destroyed at the end. Trigger hooks are fired by the physics world.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vd {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Goes up whenever any component wakes or sleeps (is enabled or disabled, its object activated
    // or not, or destroyed): an answer about live components kept from the same count still holds.
    static std::uint64_t liveChanges() { return liveChanges_; }
    // Destroyed, or to be destroyed at the end of this frame.
    bool destroyQueued() const;

    // Calls `call` after `seconds` of scaled time, unless this component dies first.
    void invoke(std::function<void()> call, float seconds);
    // Calls `call` after `delay` and then every `period` seconds of scaled time.
    void invokeRepeating(std::function<void()> call, float delay, float period);
    void cancelInvoke();
    // Runs the routine at once up to its first wait; it stops with this component or its object.
    RoutineId startCoroutine(Routine routine);
    void stopCoroutine(RoutineId id);
    void stopAllCoroutines();

protected:
    // Lifecycle hooks, in loop order.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A per-step or per-frame hook left empty notes it on its first call, so the loop skips it after.
    virtual void fixedUpdate() { noteEmptyHook(kFixedUpdateHook); }
    virtual void update() { noteEmptyHook(kUpdateHook); }
    virtual void lateUpdate() { noteEmptyHook(kLateUpdateHook); }
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    // Trigger hooks: `other` is the collider that entered, stays in or left this object's trigger
    // (or the trigger this object's collider touched).
    virtual void onTriggerEnter(Collider& /*other*/) {}
    // Left empty, it notes so on its first call: the physics world then skips it on later steps.
    virtual void onTriggerStay(Collider& /*other*/) { emptyHooks_ |= kTriggerStayHook; }
    bool hearsTriggerStay() const { return !(emptyHooks_ & kTriggerStayHook); }
    virtual void onTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;

    void refreshLiveState();

    enum : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kTriggerStayHook = 8 };
    std::uint8_t emptyHooks_ = 0; // the hooks this component's class leaves empty, as met
    static inline std::uint64_t emptyHooksNoted_ = 0; // by every component: the loop's lists drop them
    static inline std::uint64_t liveChanges_ = 0;     // by every component waking or sleeping
    void noteEmptyHook(std::uint8_t hook) {
        emptyHooks_ |= hook;
        ++emptyHooksNoted_;
    }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // onEnable has run and onDisable has not
    bool destroyQueued_ = false;
};

} // namespace vd
