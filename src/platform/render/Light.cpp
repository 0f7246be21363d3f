/*
 * Lists lights while they are enabled and takes as sun the first active one in enable order.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledSet.h"

namespace vd {

Light* Light::sun() {
    for (Light* l : EnabledSet<Light>::members())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void Light::onEnable() { EnabledSet<Light>::add(this); }
void Light::onDisable() { EnabledSet<Light>::remove(this); }

} // namespace vd
