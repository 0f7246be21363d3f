#pragma once
// An engine with a physics world and helpers to build bodies and scenery in code.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace vd::test {

class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s: one fixed step per frame

    PhysicsTest() : world(engine.addSystem<PhysicsWorld>()) {}
    ~PhysicsTest() override { engine.scenes().unloadAll(); }

    void steps(int count) { frames(count, kStep); }

    // A static box whose top face is at y = top.
    BoxCollider& ground(float top = 0.0f, glm::vec3 size = {200.0f, 1.0f, 200.0f}) {
        GameObject& g = object("Ground");
        g.transform().setPosition({0.0f, top - 0.5f * size.y, 0.0f});
        auto& box = g.addComponent<BoxCollider>();
        box.setSize(size);
        return box;
    }

    Rigidbody& ball(glm::vec3 at, float radius = 0.5f, float mass = 1.0f, const std::string& name = "Ball") {
        GameObject& b = object(name);
        b.transform().setPosition(at);
        auto& body = b.addComponent<Rigidbody>();
        body.mass = mass;
        b.addComponent<SphereCollider>().setRadius(radius);
        return body;
    }

    PhysicsWorld& world;
};

} // namespace vd::test
