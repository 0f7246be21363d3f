#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"

namespace vd {
namespace {

constexpr float kArrived = 0.1f; // m from a corner that counts as reaching it
// A destination may lie beside or above the mesh (a waypoint marker off the racing line): it is
// looked for this far around (m, half sizes).
constexpr glm::vec3 kDestinationSearch{5.0f, 5.0f, 5.0f};

} // namespace

void NavMeshAgent::refresh() {
    glm::vec3 onMesh;
    const NavMesh* mesh = NavMeshSurface::meshNear(transform().position(), searchExtents(), onMesh);
    onMesh_ = mesh != nullptr;
    if (!mesh) {
        desiredVelocity_ = glm::vec3(0.0f);
        corners_.clear();
        return;
    }
    nextPosition_ = onMesh;
    transform().setPosition(onMesh);
    if (hasDestination_) plan(*mesh);
}

bool NavMeshAgent::setDestination(glm::vec3 target) {
    destination_ = target;
    hasDestination_ = true;
    glm::vec3 onMesh;
    const NavMesh* mesh = NavMeshSurface::meshNear(transform().position(), searchExtents(), onMesh);
    if (!mesh) return false;
    nextPosition_ = onMesh;
    plan(*mesh);
    return true;
}

void NavMeshAgent::plan(const NavMesh& mesh) {
    if (!mesh.findPath(nextPosition_, searchExtents(), destination_, kDestinationSearch, corners_)) {
        desiredVelocity_ = glm::vec3(0.0f);
        return;
    }
    std::size_t next = 0;
    while (next + 1 < corners_.size() && glm::distance(corners_[next], nextPosition_) < kArrived) ++next;
    steeringTarget_ = corners_[next];
    const glm::vec3 toTarget = steeringTarget_ - nextPosition_;
    const float distance = glm::length(toTarget);
    desiredVelocity_ = distance < kArrived ? glm::vec3(0.0f) : toTarget / distance * speed;
}

} // namespace vd
