#pragma once
// The navigation mesh of a level, on the level's root object. It takes the geometry the game
// handed in, or else every static solid collider under its object, and fetches the mesh from the
// cache under `cacheKey` (the level file): as it wakes when the geometry was handed in before (a
// level built asleep and activated while its scene loads), else before its first frame. Agents
// ask the enabled surfaces for the mesh under them.
#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace vd {

class NavMeshSurface : public Component {
public:
    std::string cacheKey;      // the level file; empty: the object's path
    NavBuildSettings settings;
    NavGeometry geometry;      // filled by the game, or collected from the colliders at start

    const NavMesh* mesh() const { return mesh_.get(); }
    // Builds (or fetches) the mesh now, from `geometry` or the colliders; waking or start() does it once.
    void bake();

    // The mesh of the first enabled surface with a point within `extents` of `point`.
    static const NavMesh* meshNear(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh);
    // Changes whenever a surface wakes, sleeps or bakes: an answer of meshNear() kept from the
    // same generation is still the answer.
    static unsigned generation();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    std::shared_ptr<const NavMesh> mesh_;
};

// The solid, static colliders under `root` (boxes and meshes, no triggers, none on a rigid body)
// as walkable geometry.
NavGeometry collectStaticGeometry(const GameObject& root);

} // namespace vd
