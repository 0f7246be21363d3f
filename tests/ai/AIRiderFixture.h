#pragma once
// Scenes for the AI riders: a flat level with its navigation mesh, routes of waypoints, brake
// zones, and two kinds of rider. The real one is an AI bicycle from its template with a
// Kovo_AICarController, riding under the real physics world. The bare one is a kinematic body
// with a hub, for the rules that need no riding (rays, timers, validation): it moves only when
// the test moves it.
#include "ai/AIRiderSetup.h"
#include "ai/Kovo_AICarController.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/services/CarKitWaypoints.h"
#include "profile/MConstants.h"
#include "support/EngineFixture.h"

#include <vector>

namespace vd::test {

class AIRiderTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s: one fixed step a frame

    AIRiderTest() {
        engine.addSystem<PhysicsWorld>();
        NavMeshCache::clear();
        MConstants::isGameOver = false;
    }
    ~AIRiderTest() override {
        engine.scenes().unloadAll();
        NavMeshCache::clear();
        MConstants::isGameOver = false;
    }

    void steps(int count) { frames(count, kStep); }
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }

    // A square of flat ground `size` m across, top at y = 0, with its navigation mesh.
    GameObject& level(float size) {
        GameObject& root = object("Level");
        GameObject& ground = object("Ground", &root.transform());
        ground.transform().setPosition({0, -0.5f, 0});
        ground.setLayer(kTrackSurfaceLayer); // which the riders' rays look past
        ground.addComponent<BoxCollider>().setSize({size, 1, size});
        root.addComponent<NavMeshSurface>().cacheKey = "test-level";
        return root;
    }
    GameObject& wall(glm::vec3 centre, glm::vec3 size, float yawDegrees = 0.0f, Transform* parent = nullptr) {
        GameObject& g = object("Wall", parent);
        g.transform().setPosition(centre);
        g.transform().setRotation(quatFromEuler({0, yawDegrees, 0}));
        g.addComponent<BoxCollider>().setSize(size);
        return g;
    }
    // Waypoints are the container's children, in riding order.
    CarKitWaypointContainer& route(const std::vector<glm::vec3>& points) {
        GameObject& g = object("Route");
        for (const glm::vec3& p : points) object("Waypoint", &g.transform()).transform().setPosition(p);
        return g.addComponent<CarKitWaypointContainer>();
    }
    CarKitBrakeZone& brakeZone(glm::vec3 centre, glm::vec3 size, float targetSpeed) {
        GameObject& g = object("BrakeZone");
        g.transform().setPosition(centre);
        auto& box = g.addComponent<BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        auto& zone = g.addComponent<CarKitBrakeZone>();
        zone.targetSpeed = targetSpeed;
        return zone;
    }

    // An AI bicycle standing at `at` heading `yaw` degrees, equipped as the race equips its riders,
    // its controller riding `path`.
    Kovo_AICarController& realRider(glm::vec3 at, float yaw, CarKitWaypointContainer* path) {
        const Template bicycle = bicycleTemplate(aiBicycles().front(), true);
        GameObject& root = instantiate(bicycle, at + glm::vec3(0, 0.35f, 0), quatFromEuler({0, yaw, 0}));
        Kovo_AICarController& ai = equipAIRider(root);
        ai.waypointsContainer = path;
        ai.setEnabled(true); // as the start wakes it
        return ai;
    }

    // A kinematic stand-in with the same rays, hub and timers, at `at` facing +z.
    template <typename Controller = Kovo_AICarController>
    Controller& bareRider(glm::vec3 at, CarKitWaypointContainer* path) {
        GameObject& root = object("BareRider");
        root.setTag("AI");
        root.transform().setPosition(at);
        root.addComponent<Rigidbody>().isKinematic = true;
        GameObject& frame = object("frame", &root.transform());
        frame.transform().setLocalPosition({0, 0.3f, 0});
        frame.addComponent<BoxCollider>().setSize({0.3f, 0.5f, 1.2f});
        GameObject& wheel = object("front_wheel", &root.transform());
        wheel.transform().setLocalPosition({0, 0.3f, 0.5f});
        auto& hub = root.addComponent<controlHub>();
        hub.direction = 1.0f;
        auto& ai = root.addComponent<Controller>();
        ai.carController = &hub;
        ai.waypointsContainer = path;
        ai.FrontLeftWheelCollider = &wheel;
        return ai;
    }
    static controlHub& hubOf(const AIRiderNavigation& ai) { return *ai.carController; }
};

} // namespace vd::test
