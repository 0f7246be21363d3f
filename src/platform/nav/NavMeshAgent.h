#pragma once
// A path finder on the navigation mesh. Each physics step it stands itself on the mesh nearest
// its object and plans the way to its destination; it moves nothing but its own object, so a
// vehicle steers by its answers (desired velocity, steering target) and keeps its own physics.
#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

#include <glm/glm.hpp>
#include <vector>

namespace vd {

class NavMeshAgent : public Component {
public:
    // Settings.
    float radius = 0.5f;          // m; the mesh counts as under the agent within 2 radii across
    float height = 1.0f;          // m; ... and within 2 heights up or down
    float speed = 1.0f;           // m/s, the length of the desired velocity
    float angularSpeed = 1000.0f; // degrees/s; carried for the scene: the agent does not turn its object
    int avoidancePriority = 50;   // carried for the scene: agents here avoid nobody (the riders' rays do)

    // Plans the way to `target` from where the agent stands; false while it is off the mesh.
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }

    bool isOnNavMesh() const { return onMesh_; }
    // Where the agent stands on the mesh (the last place on it, once it has left the mesh).
    glm::vec3 nextPosition() const { return nextPosition_; }
    // The next corner of the path (the destination on the last stretch).
    glm::vec3 steeringTarget() const { return steeringTarget_; }
    // Toward the steering target at `speed`, world space; zero off the mesh or once arrived.
    glm::vec3 desiredVelocity() const { return desiredVelocity_; }

    // Stands the agent on the mesh under its object and replans; the physics step does it too.
    void refresh();

protected:
    void fixedUpdate() override { refresh(); }

private:
    // The mesh under the object and the place on it (nextPosition_), or nullptr.
    const NavMesh* stand();
    void plan(const NavMesh& mesh);
    glm::vec3 searchExtents() const { return {2.0f * radius, 2.0f * height, 2.0f * radius}; }

    bool onMesh_ = false;
    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 nextPosition_{0.0f};
    glm::vec3 steeringTarget_{0.0f};
    glm::vec3 desiredVelocity_{0.0f};
    std::vector<glm::vec3> corners_;

    // The answers are the same for the same question: a rider asks twice a step (its controller
    // sets the destination, then the agent's own step refreshes), and the destination stays for
    // many steps. Each memo holds the inputs of the last answer.
    struct Standing {
        glm::vec3 from{0.0f}, extents{0.0f};
        unsigned surfaces = 0; // NavMeshSurface::generation() when asked
        const NavMesh* mesh = nullptr;
        glm::vec3 onMesh{0.0f};
        bool valid = false;
    } standing_;
    struct Planned {
        unsigned surfaces = 0;
        const NavMesh* mesh = nullptr;
        glm::vec3 from{0.0f}, extents{0.0f};
        float speed = 0.0f;
        NavMesh::Location end;
        bool valid = false;
    } planned_;
    struct Located {
        unsigned surfaces = 0;
        const NavMesh* mesh = nullptr;
        NavMesh::Location end;
    } destinationOnMesh_;
};

} // namespace vd
