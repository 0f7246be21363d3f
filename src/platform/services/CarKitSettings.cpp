/*
 * Builds the shared settings on first use and maps a scheme number to at most one raised steering
 * switch.
 */
#include "platform/services/CarKitSettings.h"

namespace vd {

CarKitSettings& CarKitSettings::get() {
    static CarKitSettings settings;
    return settings;
}

bool CarKitSettings::applyControlScheme(int scheme) {
    if (scheme < 0 || scheme > 2) return false;
    useTiltSteering = scheme == 1;
    useSteeringWheel = scheme == 2;
    return true;
}

} // namespace vd
