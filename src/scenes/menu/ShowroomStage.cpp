/*
 * Matches the bicycles' active flags each frame to the profile's selected vehicle, or to vehicle 1
 * without a profile, unless the garage screen is open.
 */
#include "scenes/menu/ShowroomStage.h"

#include "menu/MenuProfile.h"
#include "platform/core/GameObject.h"

namespace vd {

void ShowroomDisplay::lateUpdate() {
    if (garageScreen && garageScreen->activeInHierarchy()) return;
    const PlayerDataSerializeable* p = menu::profile();
    const int selected = p ? p->CurrentSelectedVehicle : 1;
    for (std::size_t i = 0; i < bicycles.size(); ++i) {
        GameObject* bike = bicycles[i].get();
        if (!bike) continue;
        const bool shown = static_cast<int>(i) + 1 == selected;
        // Repositioned only on appearing, as it may have been left elsewhere.
        if (shown && !bike->activeSelf()) bike->transform().setPosition(parkedAt);
        if (bike->activeSelf() != shown) bike->setActive(shown);
    }
}

} // namespace vd
