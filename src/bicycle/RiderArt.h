#pragma once
// The rider's look: jointed limbs, torso, head and helmet as meshes on the skeleton's bones, so
// that every pose the animator or the rag doll gives the bones shows at once.
#include "platform/render/Color.h"

namespace vd {

class GameObject;

struct RiderLook {
    Color jersey = rgb(0x2E86DE);
    Color trousers = rgb(0x2D3436);
    Color helmet = rgb(0xF5F6FA);
    Color helmetTrim = rgb(0x1B1B1B); // the peak and the stripe over the crown
    Color skin = rgb(0xE0AC69);
    Color shoes = rgb(0x1E1E1E);
};

// Dresses the bones built by buildRiderSkeleton under `skeletonOwner` (the rider or its rag doll).
void dressRider(GameObject& skeletonOwner, const RiderLook& look);
// Gives a rag doll (or any copy of the skeleton) the same look as the rider it stands in for.
void copyRiderLook(const GameObject& rider, GameObject& copy);

} // namespace vd
