#pragma once
// The registry of scene names and build indexes, the active scene, loading (at once or over
// several frames) and the persistent set of objects that survive every load.
#include "platform/core/ObjectRef.h"
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

class Component;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a background load: 0..0.9 while loading, 1 once the scene has switched.
struct AsyncLoad {
    float progress = 0.0f;
    bool isDone = false;
    int framesLeft = 0;
};

class SceneManager {
public:
    static constexpr int kBackgroundLoadFrames = 5;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    static SceneManager& get(); // the current engine's

    // Scenes are numbered in registration order (the build index).
    void registerScene(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(registry_.size()); }
    int buildIndexOf(std::string_view name) const; // -1 when unknown

    // The switch happens at the end of the current frame. Unknown names log an error and do nothing.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<const AsyncLoad> loadSceneAsync(std::string_view name);
    // Builds a scene right away (start-up and tests).
    void loadSceneNow(std::string_view name);

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    void dontDestroyOnLoad(GameObject& object);

    // Every object of every loaded scene, persistent ones first.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    std::vector<Scene*> loadedScenes() const;

    // End of frame: runs queued destruction, advances background loads, performs a pending switch.
    void endOfFrame();
    // A scene is to be switched to at the end of a frame (its build will stall that frame).
    bool switchPending() const { return pendingIndex_ >= 0; }
    void unloadAll();

    void queueDestroy(GameObject& object, float delay = 0.0f);
    void queueDestroy(Component& component);

private:
    struct DelayedDestroy {
        ObjectRef<GameObject> object;
        double due;
    };
    void markDestroyQueued(GameObject& object);
    void destroyNow(GameObject& object);
    void runDestroys();

    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    int registeredIndexOf(std::string_view name) const; // logs an unknown name
    void switchTo(int buildIndex);

    std::vector<Entry> registry_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<ObjectRef<GameObject>> destroyQueue_;
    std::vector<ObjectRef<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncLoad> pendingAsync_;
};

} // namespace vd
