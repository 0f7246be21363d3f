#pragma once
// The test ground of `vardune ride`: open flat ground and, each in a lane of its own beside the
// flat run, a kicker ramp, a long slope and a wall. It carries the player's control hub on
// "gameScenario" (driven by the keyboard source) and the chosen bicycle at a start spot facing +z.
#include <string_view>

namespace vd {

class GameObject;
class Scene;

enum class RideStart { Flat, Ramp, Slope, Wall };

struct RideGroundOptions {
    int vehicle = 1;              // the garage's numbering, from 1
    RideStart start = RideStart::Flat;
    float startRoll = 0.0f;       // degrees: a bicycle that starts lying over
};

inline constexpr const char* kRideGroundSceneName = "RideGround";

// Builds the ground, the hub and the bicycle into `scene`; returns the bicycle.
GameObject& buildRideGround(Scene& scene, const RideGroundOptions& options);
// "flat", "ramp", "slope", "wall"; false for any other name.
bool parseRideStart(std::string_view name, RideStart& start);

} // namespace vd
