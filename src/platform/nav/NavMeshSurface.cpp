/*
 * Gives a level's surfaces their meshes and lets agents find one near a point. Baking uses
 * geometry handed in beforehand or else gathers it from the colliders below the object, then asks
 * NavMeshCache for the mesh. Enabled surfaces sit in a shared list, and each change to the list or
 * to a mesh raises a generation number that tells agents to ask again.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace vd {
namespace {

std::vector<NavMeshSurface*>& enabledSurfaces() {
    static std::vector<NavMeshSurface*> surfaces;
    return surfaces;
}

unsigned& surfacesGeneration() {
    static unsigned generation = 0;
    return generation;
}

} // namespace

// Colliders with a Rigidbody above them are left out because they may move. Shapes other than
// boxes and meshes add nothing.
NavGeometry collectStaticGeometry(const GameObject& root) {
    NavGeometry geometry;
    for (const Collider* c : root.getComponentsInChildren<Collider>()) {
        if (c->isTrigger() || !c->enabled() || c->gameObject().getComponentInParent<Rigidbody>()) continue;
        const glm::mat4 placed =
            glm::translate(c->gameObject().transform().localToWorldMatrix(), c->center());
        if (const auto* box = dynamic_cast<const BoxCollider*>(c))
            geometry.addBox(placed, 0.5f * box->size());
        else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c); mesh && mesh->sharedMesh())
            geometry.addTriangles(*mesh->sharedMesh(), placed);
    }
    return geometry;
}

// Collected geometry is kept, so a later bake reuses it unless it is emptied first. The generation
// rises even when no mesh results, since mesh_ has changed either way.
void NavMeshSurface::bake() {
    if (geometry.empty()) geometry = collectStaticGeometry(gameObject());
    mesh_ = NavMeshCache::get(cacheKey.empty() ? gameObject().path() : cacheKey, geometry, settings);
    ++surfacesGeneration();
}

void NavMeshSurface::onEnable() {
    enabledSurfaces().push_back(this);
    ++surfacesGeneration();
    // Geometry handed in before the surface wakes (a level built asleep) is baked now, so the
    // build falls in the level's loading rather than in its first frame.
    if (!mesh_ && !geometry.empty()) bake();
}

// Reached without a mesh when no geometry was handed in, or when the bake in onEnable failed.
void NavMeshSurface::start() {
    if (!mesh_) bake();
}

// The list holds plain pointers, so a surface must leave it before it goes away.
void NavMeshSurface::onDisable() {
    std::erase(enabledSurfaces(), this);
    ++surfacesGeneration();
}

unsigned NavMeshSurface::generation() { return surfacesGeneration(); }

// The first enabled surface with a point in reach wins, even if a later one is nearer. The caller
// does not own the returned mesh and should drop it once generation() changes.
const NavMesh* NavMeshSurface::meshNear(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh) {
    for (const NavMeshSurface* surface : enabledSurfaces())
        if (surface->mesh_ && surface->mesh_->nearestPoint(point, extents, onMesh)) return surface->mesh_.get();
    return nullptr;
}

} // namespace vd
