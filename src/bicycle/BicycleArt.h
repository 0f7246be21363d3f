#pragma once
// A bicycle's look, put on the named parts of its template: frame tubes and saddle, wheels with
// tyres, rims and spokes, fork and handlebar with grips, cranks with chainring and pedals, the
// swing arm and rear shock where there is one, and the rider dressed to match. Each bicycle's
// paint gives its colour scheme.
#include "bicycle/BicycleTemplates.h"

namespace vd {

class GameObject;

void dressBicycle(GameObject& bike, const BicycleSpec& setup);

} // namespace vd
