/*
 * Keeps a scene's objects and ties their lifetime to it. Objects come in through createObject or
 * adopt and leave through release, which hands ownership to the caller, or destroyAll, which the
 * destructor also runs. Each change to the list bumps the shared structure count, so that lists
 * kept elsewhere can tell they are stale.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <algorithm>

namespace vd {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { destroyAll(); }

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent()) roots.push_back(object.get());
    return roots;
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    noteStructureChange();
    // The reference is to the heap object, not the vector slot, so it stays valid when objects_
    // grows.
    GameObject& object = *objects_.back();
    if (parent) object.transform().setParent(parent, false);
    return object;
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    noteStructureChange();
    return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    if (object) objects_.push_back(std::move(object));
    noteStructureChange();
}

// Indexes are used, and sizes read again each turn, because hooks may add objects or components
// and so move the vectors' storage.
void Scene::destroyAll() {
    // Every component hears it is disabled and destroyed before any object is freed.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        object.destroyQueued_ = true;
        for (std::size_t j = 0; j < object.components_.size(); ++j) {
            Component& c = *object.components_[j];
            c.destroyQueued_ = true;
            c.refreshLiveState();
        }
    }
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j) {
            Component& c = *objects_[i]->components_[j];
            // A component that never awoke gets no onDestroy.
            if (c.awoken_) c.onDestroy();
        }
    objects_.clear();
    noteStructureChange();
}

GameObject& createGameObject(std::string name, Transform* parent) {
    // A parent decides the scene, so a child of a persistent object is persistent too.
    Scene* scene = parent ? &parent->gameObject().scene() : SceneManager::get().activeScene();
    if (!scene) scene = &SceneManager::get().persistentScene();
    return scene->createObject(std::move(name), parent);
}

} // namespace vd
