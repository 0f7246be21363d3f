#pragma once
// Base of the solid and trigger volumes. A collider on an object under a Rigidbody moves with
// that body (its shape joins the body's); any other collider is static scenery. A trigger
// volume takes part in no collision: it reports enter / stay / exit to the components of both
// objects (and of the other side's rigidbody object), each told the other collider.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace vd {

class PhysicsWorld;
class Rigidbody;
struct ColliderSlot;

// Triangles for a mesh collider (and for whoever draws the same mesh).
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices; // three per triangle
    std::size_t triangleCount() const { return indices.size() / 3; }
};
using TriangleMeshPtr = std::shared_ptr<const TriangleMesh>;

// The geometry a collider asks the world to build, in the collider's own space before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;         // sphere, capsule
    float height = 2.0f;         // capsule, end to end
    int direction = 1;           // capsule axis: 0 x, 1 y, 2 z
    TriangleMeshPtr mesh;        // mesh
};

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    // Surface friction (combined with the other surface's by averaging) and bounciness.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The rigidbody this collider moves with, or nullptr for scenery.
    Rigidbody* attachedRigidbody() const { return attached_.get(); }
    virtual ColliderShape shape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this when their size changes, so the world rebuilds the shape.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    ObjectRef<Rigidbody> attached_; // set by the world when it places the collider
    PhysicsWorld* world_ = nullptr;
    ColliderSlot* slot_ = nullptr; // the world's record while placed
};

} // namespace vd
