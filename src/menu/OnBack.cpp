/*
 * Removes the banner each time the component is enabled.
 */
#include "menu/OnBack.h"

#include "menu/AdsHooks.h"

namespace vd {

void OnBack::onEnable() { menu::removeBanner(); }

} // namespace vd
