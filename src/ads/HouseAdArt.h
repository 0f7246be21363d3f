#pragma once
// Draws a house advertisement with the UI widgets: a riding scene under a sky in the creative's
// colour (sun, hills, a bicycle on the ground), the title, the tagline and a call to action. The
// full card fills its parent; the banner is a strip with a small bicycle and one line of text.
// A promoted game's advertisement can be followed: `follow` is the control that does it (the
// card's call to action, the whole banner strip); a bicycle's leads nowhere and has none.
#include "platform/services/AdCreative.h"

namespace vd {

class Button;
class GameObject;
class Transform;

struct DrawnAd {
    GameObject* root = nullptr;
    Button* follow = nullptr;
};

DrawnAd drawHouseAdCard(Transform& parent, const AdCreative& creative);
DrawnAd drawHouseAdBanner(Transform& parent, const AdCreative& creative);

} // namespace vd
