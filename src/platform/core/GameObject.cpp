/*
 * Keeps an object's effective active state, its components and its scene in step with the
 * transform tree. Calls to setActive() and changes of parent both end in
 * refreshActiveInHierarchy(), which updates the components and then walks down to the children.
 * The static look-ups go through the objects SceneManager lists and consider only those that are
 * active and not queued for destruction.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vd {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set and the component stored before awake() runs, so the hook can reach its
    // object and find itself through getComponent().
    c.owner_ = this;
    components_.push_back(std::move(component));
    Scene::noteStructureChange();
    if (activeInHierarchy_) {
        // Marked before the hook runs, so a deactivation and reactivation from inside awake() does
        // not wake the component twice.
        c.awoken_ = true;
        c.awake();
        c.refreshLiveState();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::onParentChanged() {
    // A child lives in its parent's scene.
    if (const Transform* parent = transform_.parent(); parent && &parent->gameObject().scene() != scene_)
        moveToScene(parent->gameObject().scene());
    // Done after the scene move, so components woken here already see the new scene.
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through this flag, so an unchanged value ends the walk.
    // Activating a child under an inactive parent, for example, stops here until the parent wakes.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active && !c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        c.refreshLiveState();
        // Sleeping components lose their scheduled work; the check lets objects change state when
        // there is no engine.
        if (!active && Engine::exists()) Engine::current().scheduler().stopAll(c);
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().refreshActiveInHierarchy();
}

void GameObject::moveToScene(Scene& scene) {
    if (scene_ == &scene) return;
    // scene_ must still name the old scene here, since that is the one that gives the object up.
    scene.adopt(scene_->release(*this));
    scene_ = &scene;
    for (Transform* child : transform_.children()) child->gameObject().moveToScene(scene);
}

std::string GameObject::path() const {
    const Transform* parent = transform_.parent();
    return parent ? parent->gameObject().path() + "/" + name_ : name_;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    const std::string_view rootName = nameOrPath.substr(0, nameOrPath.find('/'));
    SceneManager::get().forEachObject([&](GameObject& object) {
        // The walk has no early exit, so later objects are skipped once one matches and the first
        // match wins.
        if (found || !object.activeInHierarchy_ || object.destroyQueued_) return;
        if (!isPath) {
            if (object.name_ == nameOrPath) found = &object;
            return;
        }
        if (object.transform_.parent() || object.name_ != rootName) return;
        // For "A/B/C" the root must be named "A" and the transform is asked for "B/C". If that
        // target is missing or inactive, another root named "A" may still supply it.
        Transform* t = object.transform_.find(nameOrPath.substr(rootName.size() + 1));
        if (t && t->gameObject().activeInHierarchy_) found = &t->gameObject();
    });
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    SceneManager::get().forEachObject([&](GameObject& object) {
        if (!found && object.activeInHierarchy_ && !object.destroyQueued_ && object.tag_ == tag) found = &object;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    SceneManager::get().forEachObject([&](GameObject& object) {
        if (object.activeInHierarchy_ && !object.destroyQueued_ && object.tag_ == tag) found.push_back(&object);
    });
    return found;
}

} // namespace vd
