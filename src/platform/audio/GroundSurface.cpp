/*
 * Matches names exactly, case included; an empty or unknown name gives nullopt, which leaves the
 * fallback to the caller.
 */
#include "platform/audio/GroundSurface.h"

namespace vd {

std::optional<TyreSurface> tyreSurfaceNamed(std::string_view name) {
    if (name == "grass") return TyreSurface::Grass;
    if (name == "dirt") return TyreSurface::Dirt;
    if (name == "asphalt") return TyreSurface::Asphalt;
    if (name == "wood") return TyreSurface::Wood;
    if (name == "stone") return TyreSurface::Stone;
    return std::nullopt;
}

} // namespace vd
