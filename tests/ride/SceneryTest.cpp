// What on the test ground stops a rider: trunks, rocks, posts and gate posts do, foliage and
// coins do not.
#include "RideFixture.h"

#include "bicycle/camSwitcher.h"
#include "scenes/RaceLook.h"
#include "scenes/RideGroundLayout.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

using test::RideTest;
using Kind = RideGroundProp::Kind;

TEST_F(RideTest, TrunksRocksPostsAndGatePostsAreSolidFoliageAndCoinsAreNot) {
    const struct {
        const char* what;
        Kind kind;
        float across; // m from the prop's foot to aim at (a gate's post, not its opening)
        bool passes;
    } rides[] = {
        {"a pine's trunk", Kind::PineTree, 0, false},
        {"a round tree's trunk", Kind::RoundTree, 0, false},
        {"a rock", Kind::Rock, 0, false},
        {"a post", Kind::Post, 0, false},
        {"a gate's post", Kind::Gate, 3.0f, false},
        {"through a gate", Kind::Gate, 0, true},
        {"a bush", Kind::Bush, 0, true},
        {"a coin", Kind::Coin, 0, true},
    };
    const auto& props = rideGroundProps();
    for (const auto& r : rides) {
        SCOPED_TRACE(r.what);
        const auto prop = std::find_if(props.begin(), props.end(), [&](const RideGroundProp& p) { return p.kind == r.kind; });
        ASSERT_NE(prop, props.end());
        load(RideGroundOptions{});
        // 8 m short of it, heading +z at 20 km/h and pedalling gently on.
        const glm::vec3 aim{prop->position.x + r.across, bike->transform().position().y, prop->position.z};
        bike->transform().setPosition(aim - glm::vec3(0, 0, 8.0f));
        body->setVelocity({0, 0, 20.0f / 3.6f});
        stick(0.3f);
        ride(3.0f);
        // Through it, not stopped nor knocked aside round it (pedalling on, a knock can glance off).
        const glm::vec3 at = bike->transform().position();
        const bool passed = at.z > prop->position.z + 1.0f && std::abs(at.x - aim.x) < 0.5f;
        EXPECT_EQ(passed, r.passes) << "at x " << at.x << " z " << at.z << " against " << aim.x << ", " << prop->position.z;
        stick(0.0f);
    }
}

TEST_F(RideTest, TheChaseCameraStopsShortOfTrunksAndLeaves) {
    const auto& props = rideGroundProps();
    const auto tree = std::find_if(props.begin(), props.end(), [](const RideGroundProp& p) { return p.kind == Kind::PineTree; });
    ASSERT_NE(tree, props.end());
    load(RideGroundOptions{});
    camSwitcher& chase = chaseCamera(bike->gameObject());
    Transform& eye = chase.backCamera->transform();
    // Open ground: the camera sits its full distance behind.
    ride(3.0f);
    EXPECT_NEAR(glm::distance(eye.position(), bike->transform().position() + glm::vec3(0, chase.height, 0)), chase.dist, 0.2f);
    // Backed up to a pine, 2.5 m in front of its trunk: the camera would stand in the trunk.
    bike->transform().setPosition(tree->position + glm::vec3(0, 0.35f, 2.5f));
    ride(3.0f);
    const glm::vec3 chest = bike->transform().position() + glm::vec3(0, 1.0f, 0);
    EXPECT_LT(glm::distance(eye.position(), chest), 1.5f) << "pulled in";
    const glm::vec2 fromTrunk{eye.position().x - tree->position.x, eye.position().z - tree->position.z};
    EXPECT_GT(std::max(std::abs(fromTrunk.x), std::abs(fromTrunk.y)), 1.7f * tree->scale) << "out of the leaves";
}

} // namespace
} // namespace vd
