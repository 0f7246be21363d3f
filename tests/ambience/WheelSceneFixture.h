#pragma once
// A cart on two wheel colliders rolling over flat ground, for whatever reads a wheel's contact.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "support/EngineFixture.h"

namespace vd::test {

class WheelSceneTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s: one physics step per frame

    WheelSceneTest() {
        GameObject& ground = object("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({400, 1, 400});
        cart.transform().setPosition({0, 0.6f, 0});
        body.mass = 80.0f;
        cart.addComponent<BoxCollider>().setSize({0.3f, 0.3f, 1.2f});
        front = &wheel("coll_front_wheel", 0.5f);
        rear = &wheel("coll_rear_wheel", -0.5f);
        steps(50); // settle on the springs
    }
    ~WheelSceneTest() override { engine.scenes().unloadAll(); }

    void steps(int count) { frames(count, kStep); }
    // Runs `count` steps; returns in how many the wheel began on the ground, which is what the
    // components reading its contact (before the step moves it) see.
    int groundedSteps(const WheelCollider& wheel, int count) {
        int grounded = 0;
        for (int i = 0; i < count; ++i) {
            if (wheel.isGrounded()) ++grounded;
            steps(1);
        }
        return grounded;
    }
    void roll(float metresPerSecond) { body.setVelocity(cart.transform().forward() * metresPerSecond); }
    // Lifts the cart clear of the ground for a moment.
    void jump() { body.setVelocity(body.velocity() + glm::vec3(0, 4, 0)); }

    PhysicsWorld& world = engine.addSystem<PhysicsWorld>(); // before any body
    GameObject& cart = object("cart");
    Rigidbody& body = cart.addComponent<Rigidbody>();
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;

private:
    WheelCollider& wheel(const char* name, float z) {
        GameObject& w = object(name, &cart.transform());
        w.transform().setLocalPosition({0, -0.1f, z});
        return w.addComponent<WheelCollider>();
    }
};

} // namespace vd::test
