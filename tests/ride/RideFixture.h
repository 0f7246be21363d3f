#pragma once
// The test ground as the game builds it, ridden in-process with the keyboard source: one physics
// step a frame, keys and the forward stick fed the way a device feeds them.
#include "bicycle/CrashSensor.h"
#include "bicycle/HubSceneFixture.h"
#include "bicycle/bicycle_code.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "scenes/RideGround.h"

namespace vd::test {

class RideTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s, one physics step a frame

    RideTest() {
        engine.addSystem<InputSystem>();
        keys = &engine.addSystem<KeyFeed>();
        engine.addSystem<PhysicsWorld>();
        engine.scenes().registerScene(kRideGroundSceneName, [this](Scene& scene) {
            bike = buildRideGround(scene, options_).getComponent<bicycle_code>();
        });
    }
    ~RideTest() override {
        engine.scenes().unloadAll();
        Input::reset();
    }

    // A fresh ground and bicycle each time.
    void load(const RideGroundOptions& options) {
        options_ = options;
        engine.scenes().loadSceneNow(kRideGroundSceneName);
        body = bike->gameObject().getComponent<Rigidbody>();
        sensor = bike->gameObject().getComponent<CrashSensor>();
    }
    void ride(float seconds) { frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    void stick(float forward) { Input::setAxisInput("Vertical", forward); }
    void press(const char* key) {
        keys->pending.emplace_back(key, true);
        frames(1, kStep);
        keys->pending.emplace_back(key, false);
    }
    bool onItsWheels() const { return bike->coll_frontWheel->isGrounded() && bike->coll_rearWheel->isGrounded(); }

    KeyFeed* keys = nullptr;
    bicycle_code* bike = nullptr;
    Rigidbody* body = nullptr;
    CrashSensor* sensor = nullptr;

private:
    RideGroundOptions options_;
};

} // namespace vd::test
