/*
 * Looks up the player's control hub by the fixed name of its scene object.
 */
#include "bicycle/PlayerHub.h"

#include "platform/core/Log.h"

namespace vd {

bool linkPlayerHub(ObjectRef<GameObject>& ctrlHub, ObjectRef<controlHub>& outsideControls, std::string_view who) {
    ctrlHub = GameObject::find(kPlayerHubObjectName);
    // An object without a hub still leaves ctrlHub set, so test outsideControls or the return
    // value.
    outsideControls = ctrlHub ? ctrlHub->getComponent<controlHub>() : nullptr;
    if (!outsideControls) Log::warning(who, ": no control hub on \"", kPlayerHubObjectName, "\"; input is ignored");
    return static_cast<bool>(outsideControls);
}

} // namespace vd
