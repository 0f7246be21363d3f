#pragma once
// The bicycles as templates: a "rigid_bike" root with its rigid body, bicycle_code, wheel
// colliders "coll_front_wheel" / "coll_rear_wheel", the crank "bicycle_pedals", the rider
// figure "char_anim" and the centre-of-mass marker "CoM". Every visual part is a plain
// transform with a stable name (kPart below) that the renderer dresses with meshes.
#include "platform/core/Template.h"
#include "platform/render/Color.h"

#include <vector>

namespace vd {

namespace BicycleParts {
inline constexpr const char* Root = "rigid_bike";
inline constexpr const char* FrontWheel = "coll_front_wheel";
inline constexpr const char* RearWheel = "coll_rear_wheel";
inline constexpr const char* FrontWheelMesh = "mesh_front_wheel"; // first child of its collider
inline constexpr const char* RearWheelMesh = "mesh_rear_wheel";
inline constexpr const char* LowerFork = "fork_lower";            // under the front collider
inline constexpr const char* Frame = "frame";
inline constexpr const char* Handlebar = "handlebar";
inline constexpr const char* SwingArm = "swing_arm";              // bicycles with rear suspension
inline constexpr const char* RearShock = "rear_shock";            // under the swing arm
inline constexpr const char* RearShockSpring = "rear_shock_spring";
inline constexpr const char* ShockMount = "shock_mount";          // on the frame
inline constexpr const char* Pedals = "bicycle_pedals";
inline constexpr const char* LeftPedal = "pedal_left";
inline constexpr const char* RightPedal = "pedal_right";
inline constexpr const char* LeftFootRest = "foot_rest_left";   // under each pedal, where the foot goes
inline constexpr const char* RightFootRest = "foot_rest_right";
inline constexpr const char* Rider = "char_anim";
inline constexpr const char* CentreOfMass = "CoM";
inline constexpr const char* FrameCollider = "frame_collider";
inline constexpr const char* RiderCollider = "rider_collider";
inline constexpr const char* FrontHubGuard = "hub_guard_front";
inline constexpr const char* RearHubGuard = "hub_guard_rear";
inline constexpr const char* PedalsSound = "pedals_sound";
} // namespace BicycleParts

inline constexpr float kCrankArm = 0.17f; // m from the axle to a pedal

// The layer of a bicycle's own colliders: a rider's rag doll passes through them.
inline constexpr int kBicycleLayer = 8;

// What makes one bicycle ride differently from another.
struct BicycleSpec {
    const char* name;
    float mass;               // kg, bicycle and rider
    float wheelbase;          // m
    float wheelRadius;        // m
    float suspensionDistance; // m
    float spring;             // N/m
    float damper;             // N·s/m
    float forwardGrip;        // forward friction curve's extremum value
    float sidewaysGrip;       // sideways friction curve's extremum value
    float normalCoM;          // m below the body origin (near axle height)
    float LegsPower;          // before bicycle_code's ×20
    float frontBrakePower;    // before bicycle_code's ×30
    float airRes;
    bool swingArm;            // rear suspension visuals
    Color paint;
};

// The garage's five bicycles (vehicle 1 is entry 0) and the three AI riders' bicycles.
const std::vector<BicycleSpec>& playerBicycles();
const std::vector<BicycleSpec>& aiBicycles();

// A player bicycle (tagged "Player") or an AI one (tagged "AI", with its own control hub).
Template bicycleTemplate(const BicycleSpec& setup, bool isAi);

} // namespace vd
