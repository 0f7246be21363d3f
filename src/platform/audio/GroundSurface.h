#pragma once
// What a piece of ground is made of, for the tyres' sound: a component on the ground's collider
// object. Ground without one rolls as dirt.
#include "platform/core/Component.h"

#include <optional>
#include <string_view>

namespace vd {

enum class TyreSurface { Grass, Dirt, Asphalt, Wood, Stone };

// "grass", "dirt", "asphalt", "wood" or "stone"; anything else is none.
std::optional<TyreSurface> tyreSurfaceNamed(std::string_view name);

class GroundSurface : public Component {
public:
    TyreSurface surface = TyreSurface::Dirt;
};

} // namespace vd
