/*
 * Builds the ride ground with or without its art, adds the ride's section to the report and picks
 * the profile's bicycle, falling back to number 1.
 */
#include "scenes/FreeRide.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Report.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerDataController.h"
#include "scenes/RideGroundArt.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vd {

void reportRide(int vehicle, GameObject& bicycle) {
    const glm::vec3 start = bicycle.transform().position();
    // The section is filled in later, when the bicycle may be gone, so the lambda copies the start
    // and tests its ObjectRef first.
    Report::addSection("ride", [vehicle, start, bike = ObjectRef<bicycle_code>(bicycle.getComponent<bicycle_code>())](nlohmann::json& out) {
        if (!bike) {
            out = nullptr;
            return;
        }
        const glm::vec3 at = bike->transform().position();
        // Distance is the straight line from the start, not the path ridden.
        out = {{"vehicle", vehicle},
               {"speed_kmh", std::round(static_cast<double>(bike->bikeSpeed) * 10.0) / 10.0},
               {"distance_m", std::round(static_cast<double>(glm::distance(at, start)) * 100.0) / 100.0},
               {"crashed", bike->crashed}};
    });
}

GameObject& buildRide(Scene& scene, const RideGroundOptions& options, bool dressed) {
    GameObject& bicycle = buildRideGround(scene, options);
    if (dressed) dressRideGround(bicycle);
    return bicycle;
}

int selectedBicycle() {
    if (!PlayerDataController::Instance) return 1;
    const int chosen = PlayerDataController::Instance->playerData.CurrentSelectedVehicle;
    // Numbers count from 1, so the list's size is itself valid.
    return chosen >= 1 && chosen <= static_cast<int>(playerBicycles().size()) ? chosen : 1;
}

} // namespace vd
