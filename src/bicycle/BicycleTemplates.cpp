#include "bicycle/BicycleTemplates.h"

#include "bicycle/BicycleArt.h"
#include "bicycle/CrashSensor.h"
#include "bicycle/RideTuning.h"
#include "bicycle/RiderRig.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/controlHub.h"
#include "bicycle/pedalControls.h"
#include "bicycle/rear_suspensionAmmo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace vd {
namespace {

constexpr float kG = 9.81f;                  // m/s²
constexpr float kSaddleHeight = 0.55f;       // m above the body origin
constexpr glm::vec3 kFrameSize{0.2f, 0.45f, 0.8f};
constexpr glm::vec3 kRiderSize{0.4f, 0.7f, 0.35f};
constexpr glm::vec3 kInertiaPerKg{0.18f, 0.10f, 0.085f}; // m²: pitch, yaw, roll
constexpr float kHubGuardRadius = 0.1f;      // m, well inside the tyre
// A held steering key turns the bicycle at about this rate whatever the speed, so a tap turns it
// as far at 35 km/h as at 15; the understeer allowance makes up for the tyres' slip in a hard turn
// (measured with tools/ride/steering-feel.py: 49, 50, 48 and 46 degrees a second held at 15, 24,
// 32 and 35 km/h).
constexpr float kHeldTurnRate = 60.0f;       // degrees per second
constexpr float kUndersteer = 0.3f;          // degrees of lock per m/s² of cornering
constexpr float kMaxSteerAngle = 20.0f;      // degrees, at walking pace
// Legs push hardest from a standstill and give a fixed power past kFullLegsAt: 15 km/h comes in
// under 3 s while the top speed stays where all of LegsPower holds it.
constexpr float kStartingLegs = 1.6f;        // share of LegsPower from a standstill
constexpr float kFullLegsAt = 41.0f;         // km/h where the share falls to 1
// rad/s. Each back-flip pulse sets the spin to this and the angular drag (about 7.4/s at riding
// speed) bleeds it between pulses: at 8.4 the eleven pulses come to one full turn (at the usual
// engine default of 7 they stop 60 degrees short and the bicycle lands on its back wheel).
constexpr float kSpinLimit = 8.4f;

GameObject& part(const char* name, Transform& parent, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject& g = createGameObject(name, &parent);
    g.transform().setLocalPosition(at);
    return g;
}

BoxCollider& box(const char* name, Transform& parent, glm::vec3 at, glm::vec3 size, const char* tag) {
    GameObject& g = part(name, parent, at);
    g.setTag(tag);
    g.setLayer(kBicycleLayer);
    auto& collider = g.addComponent<BoxCollider>();
    collider.setSize(size);
    return collider;
}

// A small solid ball round the top of a wheel's travel, where its ray starts: a bicycle that lands
// on its back or its side rests on it instead of sinking the ray's start under the ground, where
// the ray would find nothing and the wheel could never push it up again.
void hubGuard(const char* name, Transform& parent, const WheelCollider& wheel, const char* tag) {
    GameObject& g = part(name, parent, wheel.transform().localPosition());
    g.setTag(tag);
    g.setLayer(kBicycleLayer);
    g.addComponent<SphereCollider>().setRadius(kHubGuardRadius);
}

WheelCollider& wheel(const char* name, Transform& parent, const BicycleSpec& setup, float z) {
    // The top of the travel sits where the wheel, loaded by half the weight, rests at axle height.
    const float restCompression = 0.5f * setup.suspensionDistance + 0.5f * setup.mass * kG / setup.spring;
    GameObject& g = part(name, parent, {0.0f, setup.suspensionDistance - restCompression, z});
    g.setLayer(kBicycleLayer); // stands on what the bicycle collides with
    auto& w = g.addComponent<WheelCollider>();
    w.radius = setup.wheelRadius;
    w.suspensionDistance = setup.suspensionDistance;
    w.suspensionSpring = {setup.spring, setup.damper, 0.5f};
    w.forwardFriction.extremumValue = setup.forwardGrip;
    w.forwardFriction.asymptoteValue = 0.8f * setup.forwardGrip; // a locked tyre still bites
    w.sidewaysFriction.extremumValue = setup.sidewaysGrip;
    w.forceAppPointDistance = 0.1f;
    return w;
}

void buildBicycle(GameObject& root, const BicycleSpec& setup, bool isAi) {
    using namespace BicycleParts;
    Transform& t = root.transform();
    root.setTag(isAi ? "AI" : "Player");
    const char* colliderTag = isAi ? "AICarCollider" : "PlayerCollider";

    auto& body = root.addComponent<Rigidbody>();
    body.mass = setup.mass;
    // Bicycle and rider spread their weight wider than the two collider boxes would say, and
    // that spread is what keeps a stunt's push from over-turning them.
    body.setInertiaTensor(setup.mass * kInertiaPerKg);
    body.maxAngularVelocity = kSpinLimit;
    box(FrameCollider, t, {0.0f, 0.1f + 0.5f * kFrameSize.y, 0.0f}, kFrameSize, colliderTag);
    box(RiderCollider, t, {0.0f, kSaddleHeight + 0.5f * kRiderSize.y, -0.1f}, kRiderSize, colliderTag);
    part(Frame, t);
    GameObject& shockMount = part(ShockMount, t, {0.0f, 0.35f, -0.1f});

    GameObject& com = part(CentreOfMass, t, {0.0f, setup.normalCoM, 0.0f});
    WheelCollider& front = wheel(FrontWheel, t, setup, 0.5f * setup.wheelbase);
    WheelCollider& rear = wheel(RearWheel, t, setup, -0.5f * setup.wheelbase);
    hubGuard(FrontHubGuard, t, front, colliderTag);
    hubGuard(RearHubGuard, t, rear, colliderTag);
    GameObject& frontMesh = part(FrontWheelMesh, front.transform());
    GameObject& rearMesh = part(RearWheelMesh, rear.transform());
    GameObject& fork = part(LowerFork, front.transform());
    GameObject& handlebar = part(Handlebar, t, {0.0f, 0.7f, 0.5f * setup.wheelbase - 0.1f});

    GameObject& pedals = part(Pedals, t, {0.0f, 0.05f, 0.0f});
    // The pedals at the ends of the crank arms, half a turn apart. The right one is turned round:
    // the stroke turns each pedal about its own x as far as the crank turns, which for the left
    // pedal undoes the crank's turn and for the right, turned round, does too; both stay level.
    GameObject& leftPedal = part(LeftPedal, pedals.transform(), {-0.12f, 0.0f, -kCrankArm});
    GameObject& rightPedal = part(RightPedal, pedals.transform(), {0.12f, 0.0f, kCrankArm});
    rightPedal.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject& rider = part(Rider, t, {0.0f, kSaddleHeight, -0.1f});
    buildRiderSkeleton(rider);
    GameObject& sound = part(PedalsSound, t);
    sound.setActive(false);

    auto& bike = root.addComponent<bicycle_code>();
    bike.coll_frontWheel = &front;
    bike.coll_rearWheel = &rear;
    bike.meshFrontWheel = &frontMesh;
    bike.meshRearWheel = &rearMesh;
    bike.CoM = &com;
    bike.normalCoM = setup.normalCoM;
    bike.steeringWheel = &handlebar;
    bike.suspensionFront_down = &fork;
    bike.frontBrakePower = setup.frontBrakePower;
    bike.LegsPower = setup.LegsPower;
    if (!isAi) { // the AI riders keep the plain limits their controllers are tuned to
        bike.wheelbarRestrictCurve = evenTurnRateSteerLimit(setup.wheelbase, kHeldTurnRate, kUndersteer, kMaxSteerAngle);
        bike.pedalPowerCurve = powerLimitedLegs(kStartingLegs, kFullLegsAt);
    }
    bike.airRes = setup.airRes;
    bike.Pedalssound = &sound;
    bike.isAi = isAi;

    if (setup.swingArm) {
        GameObject& arm = part(SwingArm, t, {0.0f, 0.05f, -0.05f});
        GameObject& shock = part(RearShock, arm.transform(), {0.0f, 0.05f, -0.15f});
        GameObject& spring = part(RearShockSpring, shock.transform());
        auto& ammo = shock.addComponent<rear_suspensionAmmo>();
        ammo.target = &shockMount;
        ammo.ammoSpring = &spring;
        ammo.pendulumAngle = &arm;
        bike.rearPendulumn = &arm;
    }

    if (!isAi) root.addComponent<CrashSensor>(); // an AI rider's own controller puts a tipped bicycle back

    auto& crank = pedals.addComponent<pedalControls>();
    crank.pedalLeft = &leftPedal;
    crank.pedalRight = &rightPedal;
    crank.CoM = &com;
    crank.veloMan = &rider;
    crank.stuntBike = &root;
    crank.linkToBike = &bike;
    crank.Ai = isAi;

    if (isAi) {
        // An AI rider's intentions come through a hub of its own.
        auto& hub = root.addComponent<controlHub>();
        hub.IsAI = true;
        bike.outsideControls = &hub;
        bike.ctrlHub = &root;
        crank.outsideControls = &hub;
        crank.ctrlHub = &root;
    }

    // The rider holds grips at the handlebar's ends and stands on the pedals.
    RiderMounts mounts;
    mounts.bike = &root;
    mounts.leftGrip = &part("grip_left", handlebar.transform(), {-0.28f, 0.0f, 0.0f}).transform();
    mounts.rightGrip = &part("grip_right", handlebar.transform(), {0.28f, 0.0f, 0.0f}).transform();
    // The feet rest on the pedals facing forward (the right pedal's own axes face back).
    mounts.leftPedal = &part(LeftFootRest, leftPedal.transform()).transform();
    GameObject& rightRest = part(RightFootRest, rightPedal.transform());
    rightRest.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    mounts.rightPedal = &rightRest.transform();
    mounts.aiHub = isAi ? root.getComponent<controlHub>() : nullptr;
    crank.linkToRider = &rigRider(rider, mounts); // an AI crank keeps this rider; the player's looks it up
    dressBicycle(root, setup);
}

} // namespace

const std::vector<BicycleSpec>& playerBicycles() {
    // From the first bicycle of the garage to the last: lighter, stronger legs, better brakes.
    // A rider's weight this high keeps the stunts' pushes in proportion (a hop of about 0.3 m).
    // Legs, brakes and drag, measured on the first on flat ground: 0 to 15 km/h in 2.9 s, about
    // 41 km/h flat out, coasting from 34 to 25 km/h in 5 s; the front brake grips short of
    // locking (4.4 m/s²), so it stops harder than the skid brake on the sliding rear (3.6 m/s²).
    static const std::vector<BicycleSpec> setups{
        {"Rookie", 340.0f, 1.00f, 0.30f, 0.20f, 59500.0f, 4500.0f, 1.00f, 1.00f, -0.50f, 6.0f, 25.0f, 1.70f, false, rgb(0x2E86DE)},
        {"Street", 335.0f, 1.02f, 0.30f, 0.20f, 61200.0f, 4500.0f, 1.00f, 1.05f, -0.52f, 6.15f, 26.0f, 1.67f, false, rgb(0xE84118)},
        {"Dirt", 330.0f, 1.05f, 0.31f, 0.22f, 57800.0f, 4800.0f, 1.05f, 1.05f, -0.55f, 6.35f, 26.5f, 1.63f, true, rgb(0x44BD32)},
        {"Park", 325.0f, 1.00f, 0.29f, 0.18f, 64600.0f, 4300.0f, 1.05f, 1.10f, -0.55f, 6.55f, 28.5f, 1.60f, true, rgb(0xFBC531)},
        {"Pro", 320.0f, 1.03f, 0.30f, 0.20f, 62900.0f, 4600.0f, 1.10f, 1.10f, -0.58f, 6.7f, 30.0f, 1.56f, true, rgb(0x8C7AE6)},
    };
    return setups;
}

const std::vector<BicycleSpec>& aiBicycles() {
    static const std::vector<BicycleSpec> setups{
        {"Rival A", 335.0f, 1.02f, 0.30f, 0.20f, 61200.0f, 4500.0f, 1.00f, 1.05f, -0.52f, 6.15f, 26.0f, 1.67f, true, rgb(0xC23616)},
        {"Rival B", 330.0f, 1.00f, 0.30f, 0.20f, 59500.0f, 4500.0f, 1.05f, 1.05f, -0.55f, 6.3f, 26.5f, 1.63f, false, rgb(0x273C75)},
        {"Rival C", 325.0f, 1.04f, 0.31f, 0.21f, 62900.0f, 4700.0f, 1.05f, 1.10f, -0.56f, 6.45f, 28.5f, 1.60f, true, rgb(0x353B48)},
    };
    return setups;
}

Template bicycleTemplate(const BicycleSpec& setup, bool isAi) {
    return Template{BicycleParts::Root, [setup, isAi](GameObject& root) { buildBicycle(root, setup, isAi); }};
}

} // namespace vd
