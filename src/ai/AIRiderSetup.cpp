#include "ai/AIRiderSetup.h"

#include "bicycle/BicycleTemplates.h"

#include <algorithm>
#include <array>

namespace vd {
namespace {

struct Temperament {
    bool limitSpeed;
    float maximumSpeed; // km/h
    int wideRayLength, tightRayLength, sideRayLength; // m
};

// Rider 0 charges flat out and looks as far as the kit's riders do; rider 1 holds a steady pace
// and looks further ahead and wider to the sides, so it keeps clearer of the others.
constexpr std::array<Temperament, 2> kTemperaments{{
    {true, 30.0f, 20, 20, 3},
    {true, 28.0f, 24, 26, 4},
}};

constexpr int kPassRadius = 8; // m: the track's waypoints are some 70 m apart

} // namespace

Kovo_AICarController& equipAIRider(GameObject& bicycle) {
    auto* hub = bicycle.getComponent<controlHub>();
    if (hub) hub->direction = 1.0f; // riding forward from the start
    auto& rider = bicycle.addComponent<Kovo_AICarController>();
    rider.setEnabled(false);
    rider.carController = hub;
    if (Transform* wheel = bicycle.transform().find(BicycleParts::FrontWheel)) rider.FrontLeftWheelCollider = &wheel->gameObject();
    rider.obstacleLayers = kAllLayers & ~layerBit(kTrackSurfaceLayer);
    rider.nextWaypointPassRadius = kPassRadius;
    return rider;
}

void assignAIRider(Kovo_AICarController& rider, int k, CarKitWaypointContainer* route, float maximumSpeed) {
    if (route) rider.waypointsContainer = route; // else the scene's first route, found at set-up
    const Temperament& t = kTemperaments[static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(kTemperaments.size()) - 1))];
    rider.limitSpeed = t.limitSpeed;
    rider.maximumSpeed = maximumSpeed > 0.0f ? maximumSpeed : t.maximumSpeed;
    rider.tempMaxSpeed = rider.maximumSpeed;
    rider.wideRayLength = t.wideRayLength;
    rider.tightRayLength = t.tightRayLength;
    rider.sideRayLength = t.sideRayLength;
}

} // namespace vd
