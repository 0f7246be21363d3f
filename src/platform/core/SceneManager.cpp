/*
 * Keeps one active scene beside a persistent one and defers both loading and destruction to the
 * end of the frame. Load calls only record a pending index, and destroy calls fill queues of
 * object references. endOfFrame then empties the queues first, counts down a background load, and
 * lastly switches scenes, so that game code in mid-frame doesn't lose the objects it is using.
 * loadSceneNow and unloadAll skip that wait and act at once.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {

// Build index -1 keeps the persistent scene apart from registered ones, which count from 0.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {}

SceneManager::~SceneManager() { unloadAll(); }

SceneManager& SceneManager::get() { return Engine::current().scenes(); }

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    registry_.push_back({std::move(name), std::move(builder)});
}

// With duplicate names the first one registered wins; a later one can be reached only by its
// index.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::registeredIndexOf(std::string_view name) const {
    const int index = buildIndexOf(name);
    if (index < 0) Log::error("Scene '", name, "' couldn't be loaded because it is not registered");
    return index;
}

void SceneManager::loadScene(std::string_view name) {
    if (const int index = registeredIndexOf(name); index >= 0) loadScene(index);
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::error("Scene with build index ", buildIndex, " couldn't be loaded: it is not registered");
        return;
    }
    pendingIndex_ = buildIndex;
    // Only one switch can be pending. Dropping the waiting background load keeps its remaining
    // frames from delaying this one.
    pendingAsync_.reset();
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<AsyncLoad>();
    const int index = registeredIndexOf(name);
    if (index < 0) return load;
    load->framesLeft = kBackgroundLoadFrames;
    pendingIndex_ = index;
    pendingAsync_ = load;
    return load;
}

void SceneManager::loadSceneNow(std::string_view name) {
    if (const int index = registeredIndexOf(name); index >= 0) switchTo(index);
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().moveToScene(*persistent_);
}

void SceneManager::forEachObject(const std::function<void(GameObject&)>& visit) const {
    // The size is read again each turn, so visit may create objects: those added to the scene
    // being walked are visited too.
    for (Scene* scene : loadedScenes())
        for (std::size_t i = 0; i < scene->objects().size(); ++i) visit(*scene->objects()[i]);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> scenes{persistent_.get()};
    if (active_) scenes.push_back(active_.get());
    return scenes;
}

void SceneManager::queueDestroy(GameObject& object, float delay) {
    // A delayed object isn't marked yet and stays live until its time comes. The due time is in
    // scaled seconds: a delay of 0.5 asked for at 2.0 is due at 2.5, and a time scale of 0 holds
    // it back.
    if (delay > 0.0f) {
        delayedDestroys_.push_back({&object, Time::time() + delay});
        return;
    }
    if (object.destroyQueued_) return;
    // Marks the descendants as well, so a later request for one of them returns early; destroying
    // this object takes them along.
    markDestroyQueued(object);
    destroyQueue_.emplace_back(&object);
}

void SceneManager::queueDestroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    // The live state changes now, while onDestroy and the freeing wait for runDestroys.
    component.refreshLiveState();
    componentDestroyQueue_.emplace_back(&component);
}

void SceneManager::markDestroyQueued(GameObject& object) {
    object.destroyQueued_ = true;
    for (Transform* child : object.transform().children()) markDestroyQueued(child->gameObject());
}

// Works depth first, so children are gone before their parent's components get onDestroy. The loop
// ends because each call unlinks its object from the parent's children_ below; without that step
// it would keep taking the same last child.
void SceneManager::destroyNow(GameObject& object) {
    while (!object.transform().children().empty())
        destroyNow(object.transform().children().back()->gameObject());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyQueued_ = true;
        c.refreshLiveState();
        if (c.awoken_) c.onDestroy();
    }
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform()), siblings.end());
        object.transform().parent_ = nullptr;
    }
    object.scene().release(object); // frees the object and its components
}

void SceneManager::runDestroys() {
    const double now = Time::time();
    for (auto& d : delayedDestroys_)
        if (d.object && d.due <= now) queueDestroy(*d.object);
    // Drops entries just queued above together with those whose object has already gone by other
    // means.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !d.object || d.due <= now; });

    // onDestroy hooks may queue more; a bounded number of passes keeps a loop from hanging.
    for (int pass = 0; pass < 8 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
        // The queue is moved out before it is walked, because an onDestroy hook may queue more.
        // Those land in the emptied member and wait for the next pass; whatever is left after the
        // eighth pass stays queued for the next frame.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // The object or component may have been freed since it was queued, for instance along
            // with its parent.
            if (!c) continue;
            if (c->awoken_) c->onDestroy();
            auto& owned = c->gameObject().components_;
            // Erasing the owning pointer frees the component, so c must not be used after this.
            std::erase_if(owned, [&](const auto& p) { return p.get() == c; });
            Scene::noteStructureChange();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* object = ref.get()) destroyNow(*object);
    }
}

void SceneManager::endOfFrame() {
    runDestroys();
    if (pendingAsync_) {
        AsyncLoad& load = *pendingAsync_;
        // With 5 frames, the first four calls leave 4, 3, 2 and 1 and report 0.18, 0.36, 0.54 and
        // 0.72. The fifth reaches 0 and falls through to the switch.
        if (--load.framesLeft > 0) {
            load.progress = 0.9f * static_cast<float>(kBackgroundLoadFrames - load.framesLeft) / kBackgroundLoadFrames;
            return;
        }
    }
    if (pendingIndex_ < 0) return;
    const int index = pendingIndex_;
    // Cleared before the switch, so that a loadScene call from the new scene's builder isn't wiped
    // out and takes effect a frame later.
    pendingIndex_ = -1;
    switchTo(index);
    if (pendingAsync_) {
        pendingAsync_->progress = 1.0f;
        pendingAsync_->isDone = true;
        pendingAsync_.reset();
    }
}

void SceneManager::switchTo(int buildIndex) {
    if (active_) {
        // The old scene is emptied while active_ still points to it, so its onDestroy hooks can
        // still reach it through activeScene.
        active_->destroyAll();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(registry_[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    Log::info("Loaded scene ", active_->name());
    // The builder runs once active_ is set, so createGameObject without a parent puts its objects
    // in the new scene.
    registry_[static_cast<std::size_t>(buildIndex)].builder(*active_);
}

// Leaves the persistent scene in place but empty, and keeps the registry, so scenes can be loaded
// again afterwards.
void SceneManager::unloadAll() {
    if (active_) active_->destroyAll();
    active_.reset();
    if (persistent_) persistent_->destroyAll();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
}

void destroy(GameObject* object, float delay) {
    if (object) SceneManager::get().queueDestroy(*object, delay);
}

void destroy(Component* component) {
    if (component) SceneManager::get().queueDestroy(*component);
}

} // namespace vd
