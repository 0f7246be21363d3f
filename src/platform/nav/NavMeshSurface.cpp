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

} // namespace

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

void NavMeshSurface::bake() {
    if (geometry.empty()) geometry = collectStaticGeometry(gameObject());
    mesh_ = NavMeshCache::get(cacheKey.empty() ? gameObject().path() : cacheKey, geometry, settings);
}

void NavMeshSurface::onEnable() { enabledSurfaces().push_back(this); }

void NavMeshSurface::start() {
    if (!mesh_) bake();
}

void NavMeshSurface::onDisable() { std::erase(enabledSurfaces(), this); }

const NavMesh* NavMeshSurface::meshNear(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh) {
    for (const NavMeshSurface* surface : enabledSurfaces())
        if (surface->mesh_ && surface->mesh_->nearestPoint(point, extents, onMesh)) return surface->mesh_.get();
    return nullptr;
}

} // namespace vd
