#pragma once
// The garage's first bicycle, built from its template, on flat ground with the player's hub on
// "gameScenario", stepped one fixed step a frame.
#include "bicycle/BicycleTemplates.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/controlHub.h"
#include "bicycle/pedalControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "support/EngineFixture.h"

namespace vd::test {

class BicycleTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s

    BicycleTest() {
        engine.addSystem<PhysicsWorld>();
        GameObject& ground = object("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({400, 1, 400});
        hub = &object("gameScenario").addComponent<controlHub>();
        const Template bicycle = bicycleTemplate(playerBicycles().front(), false);
        GameObject& root = object(bicycle.name);
        root.transform().setPosition({0, 0.35f, 0});
        bicycle.build(root);
        bike = root.getComponent<bicycle_code>();
        body = root.getComponent<Rigidbody>();
        pedals = root.transform().find(BicycleParts::Pedals)->gameObject().getComponent<pedalControls>();
        steps(75); // settled, and the fork spring back from its start at zero
    }
    ~BicycleTest() override { engine.scenes().unloadAll(); }

    void steps(int count) { frames(count, kStep); }
    glm::vec3 com() const { return bike->CoM->transform().localPosition(); }
    WheelCollider& front() const { return *bike->coll_frontWheel; }
    WheelCollider& rear() const { return *bike->coll_rearWheel; }
    // Rolling forward at `speed` m/s, kept so by hand for the next step.
    void rollAt(float speed) { body->setVelocity(bike->transform().forward() * speed); }

    controlHub* hub = nullptr;
    bicycle_code* bike = nullptr;
    Rigidbody* body = nullptr;
    pedalControls* pedals = nullptr;
};

} // namespace vd::test
