/*
 * Computes one fixed list of props along the four lanes and turns it into colliders. The list is
 * made on first use and then shared, so the solid shapes and whatever else reads it agree on
 * place, turn and scale. Collider sizes are written by hand for each kind, so a change to a prop's
 * visible shape needs a matching change here.
 */
#include "scenes/RideGroundLayout.h"

#include "bicycle/camSwitcher.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PrimitiveColliders.h"

namespace vd {
namespace {

using Kind = RideGroundProp::Kind;

// Must agree with the lane constants the ground is built from and with the lanes the dirt tracks
// are drawn in; a lane moved in one place alone would leave its trees behind.
constexpr float kLanes[] = {-30.0f, 0.0f, 30.0f, 60.0f}; // m of x, as the ground lays them out

// Plain arithmetic on a running number takes the place of chance, so each run gives the same
// layout. n carries on from lane to lane, 0 to 103, which keeps the lanes from repeating one
// another.
std::vector<RideGroundProp> layOut() {
    std::vector<RideGroundProp> props;
    int n = 0;
    for (float lane : kLanes) {
        for (int i = 0; i < 26; ++i, ++n) {
            const float z = -20.0f + static_cast<float>(i) * 15.0f + static_cast<float>(n % 5);
            for (float side : {-1.0f, 1.0f}) {
                // Trees stand 9 to 13 m from the lane's middle: n = 3 gives 21 % 5 = 1, so 10 m.
                // With lanes 30 m apart, neighbouring rows stay at least 4 m from each other,
                // trunk to trunk.
                const float x = lane + side * (9.0f + static_cast<float>((n * 7) % 5));
                const bool pine = (n + static_cast<int>(side)) % 3 != 0;
                props.push_back({pine ? Kind::PineTree : Kind::RoundTree, {x, 0, z}, static_cast<float>(n * 37),
                                 0.9f + 0.05f * static_cast<float>(n % 4), n});
                // n - 1 and n + 1 are both even or both odd, so the two sides match: rocks for odd
                // n, bushes for even n.
                if ((n + static_cast<int>(side)) % 2 == 0)
                    props.push_back({Kind::Rock, {lane + side * 4.5f, 0, z + 6.0f}, static_cast<float>(n * 53), 0.8f, n});
                else
                    props.push_back({Kind::Bush, {lane + side * 6.0f, 0, z + 3.0f}, static_cast<float>(n * 29), 1.0f, n});
            }
        }
    }
    // The posts start past the open ground at the start, where a rider can try his turns.
    for (int i = 0; i < 30; ++i)
        for (float side : {-1.0f, 1.0f}) props.push_back({Kind::Post, {side * 3.0f, 0, 42.0f + static_cast<float>(i) * 4.0f}});
    props.push_back({Kind::Gate, {0, 0, 60.0f}, 0, 1, 0, 6.0f});
    props.push_back({Kind::Gate, {-30.0f, 0, 62.0f}, 0, 1, 0, 5.0f});
    for (int i = 0; i < 6; ++i) props.push_back({Kind::Coin, {0, 1.0f, 25.0f + static_cast<float>(i) * 3.0f}});
    props.push_back({Kind::HealthKit, {1.2f, 0, 45.0f}, 25.0f});
    return props;
}

GameObject& solid(Scene& scene, const char* name, glm::vec3 at, float yaw) {
    GameObject& g = scene.createObject(name);
    g.setLayer(kDefaultLayer); // the level's: everything rides on it and runs into it
    g.transform().setPositionAndRotation(at, quatFromEuler({0.0f, yaw, 0.0f}));
    return g;
}

// Direction 1 is the y axis. Raising the centre by half the height puts the capsule's lower end at
// the object's foot.
void upright(CapsuleCollider& c, float radius, float height) {
    c.setDirection(1);
    c.setRadius(radius);
    c.setHeight(height);
    c.setCenter({0.0f, 0.5f * height, 0.0f});
}

} // namespace

const std::vector<RideGroundProp>& rideGroundProps() {
    static const std::vector<RideGroundProp> props = layOut();
    return props;
}

void buildRideGroundColliders(Scene& scene) {
    for (const RideGroundProp& p : rideGroundProps()) {
        switch (p.kind) {
        case Kind::PineTree:
        case Kind::RoundTree: { // the trunk, up into the leaves, and the crown the camera keeps out of
            upright(solid(scene, "TreeTrunk", p.position, p.yaw).addComponent<CapsuleCollider>(), 0.25f * p.scale, 3.0f * p.scale);
            GameObject& crown = solid(scene, "TreeCrown", p.position, p.yaw);
            // Replaces the level's layer that solid() has just set.
            crown.setLayer(camSwitcher::kFoliageLayer);
            Collider* leaves = nullptr;
            if (p.kind == Kind::PineTree) { // three cones from 1.2 m up, the lowest 1.9 m round
                auto& box = crown.addComponent<BoxCollider>();
                box.setSize(glm::vec3(3.4f, 4.3f, 3.4f) * p.scale);
                // At scale 1 the box reaches from 1.2 m to 5.5 m, clear of a rider's path below.
                box.setCenter({0.0f, 3.35f * p.scale, 0.0f});
                leaves = &box;
            } else { // leaf balls round 3.3 m up
                auto& ball = crown.addComponent<SphereCollider>();
                ball.setRadius(2.0f * p.scale);
                ball.setCenter({0.0f, 3.3f * p.scale, 0.0f});
                leaves = &ball;
            }
            // A trigger doesn't push back, so the crown can be passed through while the trunk
            // still stops a bicycle.
            leaves->setIsTrigger(true);
            break;
        }
        case Kind::Rock: {
            auto& box = solid(scene, "RockCollider", p.position, p.yaw).addComponent<BoxCollider>();
            box.setSize(glm::vec3(1.0f, 0.9f, 0.85f) * p.scale); // a boulder no wheel climbs
            box.setCenter({0.0f, 0.45f * p.scale, 0.0f});
            break;
        }
        case Kind::Post: {
            auto& box = solid(scene, "PostCollider", p.position, p.yaw).addComponent<BoxCollider>();
            box.setSize({0.12f, 0.9f, 0.12f});
            box.setCenter({0.0f, 0.45f, 0.0f});
            break;
        }
        case Kind::Gate: // its two posts; the banner is high overhead
            // Half the width to each side: a 6 m gate at x = 0 gets posts at -3 and 3. The offset
            // runs along x and ignores yaw, which is 0 for both gates in the list.
            for (float side : {-0.5f, 0.5f})
                upright(solid(scene, "GatePost", p.position + glm::vec3(side * p.width, 0, 0), 0.0f).addComponent<CapsuleCollider>(),
                        0.2f, 4.0f);
            break;
        case Kind::Coin: {
            // Needs no raised centre, as the list already places coins 1 m up.
            auto& trigger = solid(scene, "CoinTrigger", p.position, p.yaw).addComponent<SphereCollider>();
            trigger.setRadius(0.35f);
            trigger.setIsTrigger(true);
            break;
        }
        case Kind::HealthKit: {
            auto& trigger = solid(scene, "KitTrigger", p.position, p.yaw).addComponent<BoxCollider>();
            trigger.setSize({0.5f, 0.4f, 0.3f});
            trigger.setCenter({0.0f, 0.2f, 0.0f});
            trigger.setIsTrigger(true);
            break;
        }
        case Kind::Bush:
            break;
        }
    }
}

} // namespace vd
