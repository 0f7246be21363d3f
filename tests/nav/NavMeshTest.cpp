// The navigation mesh and its agent on a small hand-built level: a 20 m square floor 0.5 m thick
// whose top is at y = 0, with a wall across its middle (x = 0, z from -6 to 6) that a path must
// go round.
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vd::test {
namespace {

glm::mat4 at(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

NavGeometry floorWithWall() {
    NavGeometry g;
    g.addBox(at({0, -0.25f, 0}), {10, 0.25f, 10});
    g.addBox(at({0, 1, 0}), {0.25f, 1, 6});
    return g;
}

class NavMeshTest : public EngineTest {
protected:
    NavMeshTest() { NavMeshCache::clear(); }
    ~NavMeshTest() override {
        engine.scenes().unloadAll();
        NavMeshCache::clear();
    }

    NavMeshSurface& level(NavGeometry geometry) {
        auto& surface = object("Level").addComponent<NavMeshSurface>();
        surface.cacheKey = "hand-built";
        surface.geometry = std::move(geometry);
        frames(1); // before the first frame the surface bakes
        return surface;
    }
    NavMeshAgent& agentAt(glm::vec3 p) {
        GameObject& g = object("Navigator");
        g.transform().setPosition(p);
        auto& agent = g.addComponent<NavMeshAgent>();
        agent.refresh();
        return agent;
    }
};

TEST_F(NavMeshTest, AgentKnowsWhetherItStandsOnTheMesh) {
    level(floorWithWall());
    struct Case {
        const char* where;
        glm::vec3 position;
        bool onMesh;
    } cases[] = {
        {"on the floor, a bicycle's height above it", {-5, 0.35f, 3}, true},
        {"at the floor's edge, outside the strip kept clear along it", {-9.8f, 0.3f, -9.8f}, true},
        {"5 m beside the floor", {-15, 0.3f, 0}, false},
        {"5 m above the floor", {-5, 5, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        NavMeshAgent& agent = agentAt(c.position);
        EXPECT_EQ(agent.isOnNavMesh(), c.onMesh);
        if (c.onMesh) {
            EXPECT_NEAR(agent.nextPosition().y, 0.0f, 0.25f); // stands on the floor's top
            EXPECT_NEAR(agent.nextPosition().x, c.position.x, 1.0f); // inside the strip, within a cell
        } else {
            EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
            EXPECT_FALSE(agent.setDestination({5, 0, 0}));
        }
        destroy(&agent.gameObject());
        frames(1);
    }
}

TEST_F(NavMeshTest, PathGoesRoundTheWall) {
    level(floorWithWall());
    NavMeshAgent& agent = agentAt({-4, 0.35f, 0});
    ASSERT_TRUE(agent.setDestination({4, 0, 0}));
    ASSERT_TRUE(agent.hasPath());
    // The first corner is at the wall's end (z = ±6), not on the straight line through the wall.
    const glm::vec3 target = agent.steeringTarget();
    EXPECT_GT(std::abs(target.z), 5.9f);
    EXPECT_NEAR(target.x, 0.0f, 1.0f);
    const glm::vec3 v = agent.desiredVelocity();
    EXPECT_NEAR(glm::length(v), agent.speed, 1e-4f);
    EXPECT_GT(std::abs(v.z), std::abs(v.x)); // more sideways than straight at the wall
    EXPECT_EQ(v.z > 0, target.z > 0);

    // Round the wall's end, the way lies straight at the destination.
    agent.transform().setPosition({2, 0.35f, 8});
    agent.refresh();
    EXPECT_NEAR(agent.steeringTarget().x, 4.0f, 0.3f);
    EXPECT_NEAR(agent.steeringTarget().z, 0.0f, 0.3f);
}

// A race level's open ground: a 180 m by 440 m field with trees dotted over it, none within 8 m of
// the line between two waypoints. The way between them runs straight, not round a tree far off.
TEST_F(NavMeshTest, PathAcrossOpenGroundRunsStraightPastTreesFarOffTheLine) {
    NavGeometry g;
    g.addBox(at({0, -0.5f, 150}), {90, 0.5f, 220});
    const glm::vec2 from{-20, 0}, to{30, 300};
    const auto offLine = [&](glm::vec2 p) {
        const glm::vec2 d = glm::normalize(to - from);
        const glm::vec2 r = p - from;
        return std::abs(r.x * d.y - r.y * d.x);
    };
    unsigned seed = 12345;
    const auto next = [&](float range) { // a small fixed sequence of numbers, the same every run
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % 10000) / 10000.0f * range;
    };
    for (int i = 0; i < 120; ++i) {
        const glm::vec2 p{next(170.0f) - 85.0f, next(420.0f) - 60.0f};
        if (offLine(p) > 8.0f) g.addBox(at({p.x, 1.5f, p.y}), {0.6f, 1.5f, 0.6f});
    }
    std::string error;
    const auto mesh = NavMesh::build(g, NavBuildSettings{}, error);
    ASSERT_TRUE(mesh) << error;
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh->findPath({from.x, 0, from.y}, {2, 2, 2}, {to.x, 0, to.y}, {2, 2, 2}, corners));
    float length = 0.0f;
    glm::vec2 at2 = from;
    for (const glm::vec3& c : corners) {
        length += glm::distance(at2, glm::vec2(c.x, c.z));
        at2 = {c.x, c.z};
    }
    EXPECT_LT(length, 1.01f * glm::distance(from, to)) << corners.size() << " corners";
}

TEST_F(NavMeshTest, AnAgentStandingStillSeesItsSurfaceGoAndItsDestinationMove) {
    NavMeshSurface& surface = level(floorWithWall());
    NavMeshAgent& agent = agentAt({-4, 0.35f, 0});
    ASSERT_TRUE(agent.setDestination({4, 0, 0}));
    const glm::vec3 roundTheWall = agent.steeringTarget();
    ASSERT_GT(std::abs(roundTheWall.z), 5.9f);

    // Asked again from where it stands, it answers the same; a new destination is a new way.
    agent.refresh();
    EXPECT_EQ(agent.steeringTarget(), roundTheWall);
    ASSERT_TRUE(agent.setDestination({-4, 0, 8}));
    EXPECT_NEAR(agent.steeringTarget().z, 8.0f, 0.3f);

    // Not a step moved, but the level gone from under it.
    surface.setEnabled(false);
    agent.refresh();
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
    surface.setEnabled(true);
    agent.refresh();
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.steeringTarget().z, 8.0f, 0.3f);
}

TEST_F(NavMeshTest, ALevelBuiltAsleepHasItsMeshAsItWakesBeforeAnyFrame) {
    GameObject& root = object("Level");
    root.setActive(false);
    auto& surface = root.addComponent<NavMeshSurface>();
    surface.cacheKey = "asleep.json";
    surface.geometry = floorWithWall();
    EXPECT_TRUE(NavMeshCache::builds().empty()); // nothing while the level sleeps
    root.setActive(true);
    ASSERT_EQ(NavMeshCache::builds().size(), 1u);
    EXPECT_EQ(NavMeshCache::builds()[0].key, "asleep.json");
    EXPECT_NE(surface.mesh(), nullptr);
}

TEST_F(NavMeshTest, OutOfReachDestinationEndsAtTheNearestReachablePoint) {
    NavGeometry g = floorWithWall();
    g.addBox(at({30, -0.25f, 0}), {5, 0.25f, 5}); // an island 15 m off the floor's edge
    level(std::move(g));
    NavMeshAgent& agent = agentAt({5, 0.35f, 0});
    ASSERT_TRUE(agent.setDestination({30, 0, 0}));
    ASSERT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.steeringTarget().x, 9.5f, 0.6f); // the floor's edge, less the kept radius
    EXPECT_GT(agent.desiredVelocity().x, 0.9f);
}

TEST_F(NavMeshTest, CacheBuildsEachLevelOnceAndRebuildsWhenItChanges) {
    Log::Capture log;
    const NavGeometry g = floorWithWall();
    const auto first = NavMeshCache::get("level_1.json", g);
    ASSERT_TRUE(first);
    EXPECT_GT(first->polygonCount(), 1);
    EXPECT_EQ(NavMeshCache::get("level_1.json", g), first); // a retry reuses it
    ASSERT_EQ(NavMeshCache::builds().size(), 1u);
    EXPECT_EQ(NavMeshCache::builds()[0].key, "level_1.json");
    EXPECT_TRUE(log.contains("Navigation mesh for level_1.json built in "));

    NavGeometry edited = g;
    edited.addBox(at({5, 0.5f, 5}), {1, 0.5f, 1});
    EXPECT_NE(NavMeshCache::get("level_1.json", edited), first);
    NavBuildSettings finer;
    finer.cellSize = 0.25f;
    EXPECT_NE(NavMeshCache::get("level_1.json", edited, finer), nullptr);
    EXPECT_EQ(NavMeshCache::builds().size(), 3u);
}

TEST_F(NavMeshTest, GeometryThatGivesNoMeshIsRefusedWithItsReason) {
    NavGeometry badIndex = floorWithWall();
    badIndex.indices.push_back(999);
    badIndex.indices.push_back(0);
    badIndex.indices.push_back(1);
    NavGeometry wallsOnly;
    wallsOnly.addBox(at({0, 1, 0}), {0.1f, 1, 5});
    struct Case {
        const char* what;
        NavGeometry geometry;
        const char* reason;
    } cases[] = {
        {"nothing", {}, "no walkable geometry"},
        {"a triangle past the vertices", badIndex, "a triangle names a vertex that does not exist"},
        {"only a thin wall", wallsOnly, "no surface is wide and flat enough to ride"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Capture log;
        EXPECT_EQ(NavMeshCache::get("broken.json", c.geometry), nullptr);
        EXPECT_TRUE(log.contains(std::string("Navigation mesh for broken.json not built: ") + c.reason));
    }
}

TEST_F(NavMeshTest, SurfaceCollectsTheLevelsStaticSolidColliders) {
    engine.addSystem<PhysicsWorld>();
    GameObject& root = object("Level");
    GameObject& floor = object("Floor", &root.transform());
    floor.transform().setPosition({0, -0.25f, 0});
    floor.addComponent<BoxCollider>().setSize({20, 0.5f, 20});
    GameObject& wall = object("Wall", &root.transform());
    wall.transform().setPosition({0, 1, 0});
    wall.addComponent<BoxCollider>().setSize({0.5f, 2, 12});
    // Neither a trigger volume nor a loose crate shapes the mesh.
    GameObject& zone = object("BrakeZone", &root.transform());
    zone.transform().setPosition({-5, 1, 0});
    auto& trigger = zone.addComponent<BoxCollider>();
    trigger.setSize({4, 2, 4});
    trigger.setIsTrigger(true);
    GameObject& crate = object("Crate", &root.transform());
    crate.transform().setPosition({5, 0.5f, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    root.addComponent<NavMeshSurface>();
    frames(1);

    EXPECT_EQ(NavMeshCache::builds().at(0).triangles, 24u); // the floor's and the wall's
    EXPECT_TRUE(agentAt({-5, 0.3f, 0}).isOnNavMesh());      // the zone's floor is still floor
    NavMeshAgent& agent = agentAt({-4, 0.35f, 0});
    ASSERT_TRUE(agent.setDestination({4, 0, 0}));
    EXPECT_GT(std::abs(agent.steeringTarget().z), 5.9f);
}

} // namespace
} // namespace vd::test
