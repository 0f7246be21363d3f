#pragma once
// A loaded scene: owns its objects, which die with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vd {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> rootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);

    // Counts every object and component added to or removed from any scene: a list of them kept
    // from an earlier count is out of date.
    static std::uint64_t structureChanges() { return structureChanges_; }
    static void noteStructureChange() { ++structureChanges_; }

private:
    friend class GameObject;
    friend class SceneManager;
    std::unique_ptr<GameObject> release(GameObject& object);
    void adopt(std::unique_ptr<GameObject> object);
    // Destroys every object now, children before parents' components see them gone.
    void destroyAll();

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    static inline std::uint64_t structureChanges_ = 0;
};

// Creates an object in the scene of `parent`, or in the active scene.
GameObject& createGameObject(std::string name, Transform* parent = nullptr);

} // namespace vd
