/*
 * Ties a name, a tag, a layer and an active state to one transform and a list of owned components.
 * New components go through attach(), which wakes them at once if the object is active. Component
 * queries match by dynamic_cast in the order of attachment and pass over components queued for
 * destruction, while the child and parent searches repeat that query along the transform tree. The
 * scene-wide templates stand at the end, where SceneManager is complete.
 */
#pragma once
// A named scene object with a transform and owned components.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vd {

class Scene;

class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Compares the whole tag exactly, case included, without building a string.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Creates a component; it wakes (and is enabled) at once when the object is active.
    template <typename T, typename... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // The reference stays valid after the move, because only the owning pointer changes hands
        // and the component itself stays where it is.
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // T may be a base class or an interface, since dynamic_cast decides the match. With several
    // matches the one attached first wins, and null means none.
    template <typename T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyQueued_) return match;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyQueued_) found.push_back(match);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const {
        // Returning here drops the whole subtree, as nothing below an inactive object can be
        // active in the hierarchy.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (Transform* c : transform_.children())
            if (T* found = c->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // Starts at this object and climbs to the root, so the nearest match wins; active state is not
    // considered.
    template <typename T> T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().getComponent<T>()) return found;
        return nullptr;
    }
    // The raw list, which unlike getComponents() still holds components queued for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path from the scene root, names joined by '/'.
    std::string path() const;
    bool destroyQueued() const { return destroyQueued_; }

    // Scene lookups over every loaded scene (the persistent objects included).
    static GameObject* find(std::string_view nameOrPath);               // active objects only
    static GameObject* findWithTag(std::string_view tag);                // active objects only
    // Holds active objects only, like the two look-ups above, and is empty when none carries the
    // tag.
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    template <typename T> static T* findObjectOfType(bool includeInactive = false);
    template <typename T> static std::vector<T*> findObjectsOfType(bool includeInactive = false);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;

    // All levels of the recursion append to the caller's one vector, which gives parents before
    // their children without merging lists.
    template <typename T> void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : getComponents<T>()) found.push_back(c);
        for (Transform* c : transform_.children())
            c->gameObject().collectInChildren(found, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    void onParentChanged();
    void refreshActiveInHierarchy();
    void moveToScene(Scene& scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch, as set by setActive(); it keeps its value while a parent is
    // inactive.
    bool activeSelf_ = true;
    // True when this object and all its ancestors are switched on. With activeSelf_ true under an
    // inactive parent this is false, and it turns true when the parent wakes. Only
    // refreshActiveInHierarchy() changes it, so that the components are told.
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    // Not owned, and set from a reference at construction; moveToScene() keeps it in step with the
    // scene that holds the object.
    Scene* scene_;
    Transform transform_;
    // Declared after transform_, so the components are destroyed first and the transform still
    // exists while their destructors run.
    std::vector<std::unique_ptr<Component>> components_;
};

// Destruction happens at the end of the current frame (or after `delay` seconds of scaled time).
void destroy(GameObject* object, float delay = 0.0f);
void destroy(Component* component);

} // namespace vd

#include "platform/core/SceneManager.h"

namespace vd {

template <typename T> T* GameObject::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    SceneManager::get().forEachObject([&](GameObject& object) {
        // Once found is set, the remaining objects are skipped so that a later one cannot
        // overwrite it.
        if (found || (!includeInactive && !object.activeInHierarchy())) return;
        found = object.getComponent<T>();
    });
    return found;
}

template <typename T> std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    SceneManager::get().forEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (T* c : object.getComponents<T>()) found.push_back(c);
    });
    return found;
}

} // namespace vd
