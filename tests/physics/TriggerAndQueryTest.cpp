#include "PhysicsFixture.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <string>
#include <vector>

namespace vd {
namespace {

using test::PhysicsTest;

// Notes each trigger hook with the name of the other collider's object.
class TriggerLog : public Component {
public:
    // Holds a reference, so the vector belongs to the test and must stay alive through each step
    // that can fire a hook.
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
    void onTriggerEnter(Collider& other) override { log_.push_back("enter " + other.gameObject().name()); }
    void onTriggerStay(Collider& other) override {
        // Consecutive stays with the same object collapse into one entry, so the expected logs do
        // not depend on how many steps the overlap lasts. The comparison looks at the last entry
        // alone: a stay after a new enter is noted again. The empty check must come first because
        // back() needs an element.
        if (log_.empty() || log_.back() != "stay " + other.gameObject().name()) log_.push_back("stay " + other.gameObject().name());
    }
    void onTriggerExit(Collider& other) override { log_.push_back("exit " + other.gameObject().name()); }

private:
    std::vector<std::string>& log_;
};

// Adds no Rigidbody, so the box stays where it is put and the other object has to bring the
// motion.
BoxCollider& triggerBox(GameObject& g, glm::vec3 at, glm::vec3 size) {
    g.transform().setPosition(at);
    auto& box = g.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    return box;
}

TEST_F(PhysicsTest, TriggerReportsEnterStayExitOnceEachToBothSides) {
    std::vector<std::string> zoneLog, ballLog, riderLog;
    GameObject& zone = object("Zone");
    triggerBox(zone, {0, 0, 0}, {4, 1, 4});
    zone.addComponent<TriggerLog>(zoneLog);

    // A body whose collider sits on a child: the child and the body's object both hear.
    GameObject& rider = object("Rider");
    // The wheel, 0.25 m in radius, touches the zone's top at y = 0.5 after falling 2.25 m and
    // clears its underside after 3.75 m, roughly steps 34 to 44 of the 100 run below.
    rider.transform().setPosition({0, 3, 0});
    rider.addComponent<Rigidbody>();
    rider.addComponent<TriggerLog>(riderLog);
    GameObject& wheel = object("Wheel", &rider.transform());
    wheel.addComponent<SphereCollider>().setRadius(0.25f);
    wheel.addComponent<TriggerLog>(ballLog);

    steps(100);
    // The zone hears the name of the collider's own object, Wheel, and not that of the body it
    // belongs to.
    const std::vector<std::string> zoneExpected{"enter Wheel", "stay Wheel", "exit Wheel"};
    const std::vector<std::string> otherExpected{"enter Zone", "stay Zone", "exit Zone"};
    EXPECT_EQ(zoneLog, zoneExpected);
    EXPECT_EQ(ballLog, otherExpected);
    EXPECT_EQ(riderLog, otherExpected);
    ASSERT_NE(wheel.getComponent<Collider>()->attachedRigidbody(), nullptr);
    // The collider has no body on its own object, so it must find the one on its parent; this link
    // is what lets the rider hear the hooks too.
    EXPECT_EQ(&wheel.getComponent<Collider>()->attachedRigidbody()->gameObject(), &rider);
}

// However a collider goes (switched off, its object hidden, destroyed), the volume and the body
// both hear it leave, so a count of what is inside comes back to 0; back again, it enters anew.
TEST_F(PhysicsTest, AColliderThatGoesLeavesTheTriggerAndEntersAgainWhenBack) {
    const struct {
        const char* how;
        void (*goes)(Collider&);
        void (*comesBack)(Collider&); // nullptr: gone for good
    } cases[] = {
        {"switched off", [](Collider& c) { c.setEnabled(false); }, [](Collider& c) { c.setEnabled(true); }},
        {"object hidden", [](Collider& c) { c.gameObject().setActive(false); }, [](Collider& c) { c.gameObject().setActive(true); }},
        {"destroyed", [](Collider& c) { destroy(&c); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> zoneLog, bodyLog;
        GameObject& zone = object("Zone");
        triggerBox(zone, {0, 0, 0}, {4, 4, 4});
        zone.addComponent<TriggerLog>(zoneLog);
        GameObject& body = object("Body");
        body.addComponent<Rigidbody>().useGravity = false;
        body.addComponent<TriggerLog>(bodyLog);
        GameObject& box = object("Box", &body.transform());
        Collider& collider = box.addComponent<BoxCollider>();
        steps(3);
        c.goes(collider);
        steps(3);
        EXPECT_EQ(zoneLog, (std::vector<std::string>{"enter Box", "stay Box", "exit Box"}));
        EXPECT_EQ(bodyLog, (std::vector<std::string>{"enter Zone", "stay Zone", "exit Zone"})) << "the body the collider rode on hears it too";
        if (c.comesBack) {
            c.comesBack(collider);
            steps(2);
            EXPECT_EQ(zoneLog.back(), "stay Box");
            EXPECT_EQ(zoneLog[zoneLog.size() - 2], "enter Box");
        }
        destroy(&zone);
        destroy(&body);
        steps(1);
    }
}

// Switches off the other colliders of a body as the first of them enters.
class FirstColliderOnly : public Component {
public:
    std::vector<std::string> log;
    void onTriggerEnter(Collider& other) override {
        log.push_back("enter " + other.gameObject().name());
        for (Collider* c : other.attachedRigidbody()->gameObject().getComponentsInChildren<Collider>())
            if (c != &other) c->setEnabled(false);
    }
    void onTriggerExit(Collider& other) override { log.push_back("exit " + other.gameObject().name()); }
};

// Two colliders of a body entering in one step, the first switching the second off: the second
// was gone before anyone heard it enter, so the volume hears one enter and no exit.
TEST_F(PhysicsTest, AColliderSwitchedOffByAnEnterInTheSameStepNeverEnters) {
    GameObject& zone = object("Zone");
    triggerBox(zone, {0, 0, 0}, {4, 4, 4});
    auto& hook = zone.addComponent<FirstColliderOnly>();
    GameObject& body = object("Body");
    body.addComponent<Rigidbody>().useGravity = false;
    for (const char* name : {"Frame", "Rider"}) object(name, &body.transform()).addComponent<BoxCollider>();
    steps(3);
    ASSERT_EQ(hook.log.size(), 1u) << hook.log.back();
    EXPECT_EQ(hook.log[0].rfind("enter ", 0), 0u);
}

TEST_F(PhysicsTest, RaycastsFollowMasksTriggersAndLineLength) {
    ground();
    GameObject& zone = object("Zone");
    triggerBox(zone, {0, 2, 0}, {2, 1, 2});
    GameObject& crate = object("Crate");
    // A layer of its own lets one case mask the crate out without losing the ground.
    crate.setLayer(8);
    crate.transform().setPosition({0, 5, 0});
    crate.addComponent<BoxCollider>();

    struct Case {
        const char* what;
        glm::vec3 from;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expectedHit; // nullptr: no hit
        float expectedDistance;
    };
    // Distances run from the start to the top face met: the crate's is at 5.5, so 10 - 5.5 = 4.5,
    // and the zone's at 2.5, so 4 - 2.5 = 1.5. The rays from y = 4 start below the crate and
    // cannot meet it.
    const Case cases[] = {
        {"crate first from above", {0, 10, 0}, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Crate", 4.5f},
        {"crate masked out: ground", {0, 10, 0}, kDefaultRaycastLayers & ~layerBit(8), QueryTriggerInteraction::Ignore, "Ground", 10.0f},
        {"trigger reported when asked", {0, 4, 0}, kDefaultRaycastLayers, QueryTriggerInteraction::Collide, "Zone", 1.5f},
        {"trigger skipped", {0, 4, 0}, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Ground", 4.0f},
        {"nothing selected", {0, 10, 0}, 0u, QueryTriggerInteraction::Collide, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::raycast(c.from, {0, -1, 0}, hit, 100.0f, c.mask, c.triggers);
        // The lines below read the hit's collider, so a wrong result has to end the test here.
        ASSERT_EQ(found, c.expectedHit != nullptr) << c.what;
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expectedHit) << c.what;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << c.what;
    }
    // The first line stops at y = 6, half a metre above the crate; the second ends inside it. The
    // 4 m ray below also stops at 6.
    EXPECT_FALSE(Physics::linecast({0, 10, 0}, {0, 6, 0}));
    EXPECT_TRUE(Physics::linecast({0, 10, 0}, {0, 5, 0}));
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}, 4.0f));
}

// A cast answers for the world as it is now: scenery added, moved or removed since the last cast,
// with or without a step in between, and a sphere met at its very edge but not a ray's width past it.
TEST_F(PhysicsTest, RaysSeeTheWorldAsItIsAtEachCast) {
    ground();
    // Joins name and distance in one string, so a single comparison checks both, the distance to
    // six decimals.
    const auto downFrom = [&](glm::vec3 from) {
        RaycastHit hit;
        return world.raycast(from, {0, -1, 0}, hit, 20.0f) ? hit.collider->gameObject().name() + " " + std::to_string(hit.distance)
                                                           : std::string("nothing");
    };
    EXPECT_EQ(downFrom({0, 10, 0}), "Ground 10.000000");
    GameObject& crate = object("Crate");
    crate.transform().setPosition({0, 5, 0});
    crate.addComponent<BoxCollider>();
    EXPECT_EQ(downFrom({0, 10, 0}), "Crate 4.500000"); // no step yet
    crate.transform().setPosition({3, 5, 0});
    steps(1);
    EXPECT_EQ(downFrom({0, 10, 0}), "Ground 10.000000");
    EXPECT_EQ(downFrom({3, 10, 0}), "Crate 4.500000");
    GameObject& shelf = object("Shelf");
    crate.transform().setParent(&shelf.transform());
    // Lets the world take in the new parent first, so that the parent's move is the one change
    // left for the next step to notice.
    steps(1);
    shelf.transform().setPosition({0, 0, 4}); // the crate rides along, its own transform untouched
    steps(1);
    EXPECT_EQ(downFrom({3, 10, 0}), "Ground 10.000000");
    EXPECT_EQ(downFrom({3, 10, 4}), "Crate 4.500000");
    destroy(&crate);
    frames(1);
    EXPECT_EQ(downFrom({3, 10, 0}), "Ground 10.000000");

    Rigidbody& body = ball({0, 2, 0});
    // Keeps the ball at y = 2 during the step; gravity would shift it and spoil the 1 cm margin.
    body.isKinematic = true;
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({-5, 2, 0.49f}, {1, 0, 0}, hit, 10.0f)); // 1 cm inside its edge
    EXPECT_EQ(hit.rigidbody(), &body);
    // At 0.49 m off centre the half chord is sqrt(0.25 - 0.2401) ≈ 0.0995, so the surface is met
    // at about 4.9005 m.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.25f - 0.49f * 0.49f), 5e-3f); // the cast is loose at a graze
    EXPECT_FALSE(world.raycast({-5, 2, 0.52f}, {1, 0, 0}, hit, 10.0f)); // 2 cm past it
}

// A fan of rays from one place meets the same with the world told of the fan's box; a ray that
// leaves the box, and scenery that comes while the box is kept, are met as ever.
TEST_F(PhysicsTest, RaysWithinAKeptAreaMeetWhatTheyWouldWithout) {
    ground();
    const auto crateAt = [&](const char* name, glm::vec3 at) {
        GameObject& crate = object(name);
        crate.transform().setPosition(at);
        crate.addComponent<BoxCollider>();
    };
    crateAt("Near", {4, 0.5f, 0});
    crateAt("Behind", {-6, 0.5f, 1});
    crateAt("Far", {0, 0.5f, -40});
    steps(1);
    const auto cast = [&](glm::vec3 direction, float length) {
        RaycastHit hit;
        return world.raycast({0, 0.5f, 0}, direction, hit, length) ? hit.collider->gameObject().name() : std::string("nothing");
    };
    // The rays run level at y = 0.5, above the ground, so they can meet crates alone. The second
    // drifts to z = 0.825 by x = -5.5, within the face of Behind, which spans 0.5 to 1.5.
    const std::vector<std::pair<glm::vec3, float>> fan{{{1, 0, 0}, 10}, {{-1, 0, 0.15f}, 10}, {{0, 0, 1}, 10}, {{1, 0, 0.05f}, 10}};
    const auto castFan = [&] {
        std::vector<std::string> met;
        for (const auto& [direction, length] : fan) met.push_back(cast(direction, length));
        return met;
    };
    // Taken before the area exists, as the reference for the same fan cast inside it.
    const std::vector<std::string> without = castFan();
    EXPECT_EQ(without, (std::vector<std::string>{"Near", "Behind", "nothing", "Near"}));

    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the casts below.
    const PhysicsWorld::RayArea area(world, {-10, 0, -10}, {10, 1, 10});
    EXPECT_EQ(castFan(), without);
    // Far has its near face at z = -39.5, well beyond the area's edge at z = -10.
    EXPECT_EQ(cast({0, 0, -1}, 50.0f), "Far");
    // Placed in the path of the fan's third ray, which met nothing before, and with no step before
    // the cast.
    crateAt("Late", {0, 0.5f, 5});
    EXPECT_EQ(cast({0, 0, 1}, 10.0f), "Late");
}

TEST_F(PhysicsTest, RaysMeetALargeFloorExactlyFarFromItsCentre) {
    // The floor reaches 2000 m each way, so the starts below are all over it. Near 1700
    // neighbouring floats lie about 0.0001 apart, so a distance that picked up rounding from x or
    // z would miss the 1e-5 tolerance.
    ground(0.0f, {4000.0f, 1.0f, 4000.0f});
    for (glm::vec3 from : {glm::vec3(0, 0.5f, 0), glm::vec3(1500, 0.5f, 1700), glm::vec3(-1900, 0.3f, 160)}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(from, {0, -1, 0}, hit, 1.0f));
        EXPECT_NEAR(hit.distance, from.y, 1e-5f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-6f);
    }
}

TEST_F(PhysicsTest, RaycastCanSkipItsOwnBody) {
    ground();
    Rigidbody& body = ball({0, 2, 0});
    body.useGravity = false;
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 4, 0}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // The last argument names the body to pass over; the ray then goes on through it to the ground
    // at 4 m.
    ASSERT_TRUE(world.raycast({0, 4, 0}, {0, -1, 0}, hit, 10.0f, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, &body));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredLayerPairFallsThrough) {
    ground().gameObject().setLayer(9);
    Rigidbody& kept = ball({-2, 2, 0}, 0.5f, 1.0f, "Kept");
    Rigidbody& dropped = ball({2, 2, 0}, 0.5f, 1.0f, "Dropped");
    dropped.gameObject().setLayer(10);
    Physics::ignoreLayerCollision(9, 10);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(10, 9));
    steps(100);
    // Kept is the control: it stays on its original layer and shows that the ground still carries
    // other bodies. Without support, two seconds of falling would take a ball to about y = -18.
    EXPECT_NEAR(kept.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(dropped.transform().position().y, -5.0f);
}

TEST_F(PhysicsTest, MeshColliderCarriesBodiesAndAnswersRays) {
    // A 20 m square of two triangles tilted 10° about x, rising toward +z.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles are wound so that their normals point to +y before the tilt.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    GameObject& slope = object("Slope");
    slope.transform().setEulerAngles({-10, 0, 0});
    slope.addComponent<MeshCollider>().setSharedMesh(mesh);
    RaycastHit hit;
    // The point below the ray lies on the diagonal the two triangles share, so this also shows
    // that no gap opens along that edge.
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, std::cos(glm::radians(10.0f)), 1e-3f);
    EXPECT_LT(hit.normal.z, 0.0f);

    Rigidbody& body = ball({0, 2, 0});
    steps(100);
    EXPECT_LT(body.transform().position().z, -0.5f); // rolled down the slope, not through it
    EXPECT_GT(body.transform().position().y, -2.0f);
}

TEST_F(PhysicsTest, MeshWithoutTrianglesIsLeftOutWithAWarning) {
    // Must exist before the collider is added and stepped, so that the warning cannot be logged
    // ahead of the capture.
    Log::Capture capture;
    object("Empty mesh").addComponent<MeshCollider>().setSharedMesh(std::make_shared<TriangleMesh>());
    steps(1);
    EXPECT_TRUE(capture.contains("has no triangles"));
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}));
}

} // namespace
} // namespace vd
