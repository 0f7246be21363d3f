#pragma once
// Draws a house advertisement with the UI widgets: a riding scene under a sky in the creative's
// colour (sun, hills, a bicycle on the ground), the title, the tagline and a call to action. The
// full card fills its parent; the banner is a strip with a small bicycle and one line of text.
#include "platform/services/AdCreative.h"

namespace vd {

class GameObject;
class Transform;

GameObject& drawHouseAdCard(Transform& parent, const AdCreative& creative);
GameObject& drawHouseAdBanner(Transform& parent, const AdCreative& creative);

} // namespace vd
