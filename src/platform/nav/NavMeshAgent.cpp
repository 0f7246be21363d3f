/*
 * Keeps an agent on the nearest mesh and turns its destination into a steering target and a
 * velocity. Both refresh and setDestination first call stand to find the mesh, then plan to search
 * the path. Each stage remembers its last inputs, and the surfaces' generation is among them, so a
 * rebake or a surface switched on or off forces fresh answers.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshSurface.h"

namespace vd {
namespace {

constexpr float kArrived = 0.1f; // m from a corner that counts as reaching it
// A destination may lie beside or above the mesh (a waypoint marker off the racing line): it is
// looked for this far around (m, half sizes).
constexpr glm::vec3 kDestinationSearch{5.0f, 5.0f, 5.0f};

// Exact comparison is intended: a remembered path holds only for the identical end.
bool same(const NavMesh::Location& a, const NavMesh::Location& b) {
    return a.polygon == b.polygon && a.asked == b.asked && a.onMesh == b.onMesh;
}

} // namespace

// A miss is remembered as well, so an agent resting off the mesh does not search again. The
// generation is compared before the remembered pointer is used, since a rebake may have freed that
// mesh.
const NavMesh* NavMeshAgent::stand() {
    const glm::vec3 from = transform().position();
    const glm::vec3 extents = searchExtents();
    const unsigned surfaces = NavMeshSurface::generation();
    if (!standing_.valid || standing_.from != from || standing_.extents != extents || standing_.surfaces != surfaces) {
        standing_ = {from, extents, surfaces, nullptr, glm::vec3(0.0f), true};
        standing_.mesh = NavMeshSurface::meshNear(from, extents, standing_.onMesh);
    }
    if (standing_.mesh) nextPosition_ = standing_.onMesh;
    return standing_.mesh;
}

void NavMeshAgent::refresh() {
    const NavMesh* mesh = stand();
    onMesh_ = mesh != nullptr;
    if (!mesh) {
        desiredVelocity_ = glm::vec3(0.0f);
        corners_.clear();
        // The path was just cleared, so the memo must go too; otherwise an agent back at the same
        // spot would match it and keep an empty path.
        planned_.valid = false;
        return;
    }
    transform().setPosition(nextPosition_);
    if (hasDestination_) plan(*mesh);
}

// The target is kept even when this returns false, and refresh plans to it once the agent is on a
// mesh. Unlike refresh, this does not move the object.
bool NavMeshAgent::setDestination(glm::vec3 target) {
    destination_ = target;
    hasDestination_ = true;
    const NavMesh* mesh = stand();
    if (!mesh) return false;
    plan(*mesh);
    return true;
}

void NavMeshAgent::plan(const NavMesh& mesh) {
    const unsigned surfaces = NavMeshSurface::generation();
    if (destinationOnMesh_.surfaces != surfaces || destinationOnMesh_.mesh != &mesh || destinationOnMesh_.end.asked != destination_)
        destinationOnMesh_ = {surfaces, &mesh, mesh.locate(destination_, kDestinationSearch)};
    const NavMesh::Location& end = destinationOnMesh_.end;
    const glm::vec3 extents = searchExtents();
    // Asked again from the same place for the same end: the answer stands.
    if (planned_.valid && planned_.surfaces == surfaces && planned_.mesh == &mesh && planned_.from == nextPosition_ &&
        planned_.extents == extents && planned_.speed == speed && same(planned_.end, end))
        return;
    // Stored before the search, so a failed search is remembered too and not repeated each step.
    planned_ = {surfaces, &mesh, nextPosition_, extents, speed, end, true};
    if (!mesh.findPath(nextPosition_, extents, end, corners_)) {
        desiredVelocity_ = glm::vec3(0.0f);
        return;
    }
    // Skips corners already reached but never the last one. With corners 0.05 m and 4 m away, it
    // steers for the second.
    std::size_t next = 0;
    while (next + 1 < corners_.size() && glm::distance(corners_[next], nextPosition_) < kArrived) ++next;
    steeringTarget_ = corners_[next];
    const glm::vec3 toTarget = steeringTarget_ - nextPosition_;
    const float distance = glm::length(toTarget);
    // The arrival test also keeps the division away from zero. An offset of (3, 0, 4) at speed 10
    // gives (6, 0, 8).
    desiredVelocity_ = distance < kArrived ? glm::vec3(0.0f) : toTarget / distance * speed;
}

} // namespace vd
