#pragma once
// The UI's pictures, drawn in code once and shared: soft round shapes for buttons and sticks, the
// steering wheel, and simple icons. White by default, so an image's colour tints them.
#include "platform/render/Color.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <glm/vec2.hpp>

namespace vd::SpriteArt {

// A sprite from a signed distance over -1..1 (y up, negative inside), anti-aliased along the
// edge; made once when called and shaded when first drawn, so keep the result.
SpritePtr fromDistance(const char* name, const std::function<float(glm::vec2)>& signedDistance, Color inside = Color(1.0f));

SpritePtr circle();        // a filled disc with a soft edge
SpritePtr ring();          // a ring, for joystick bases
SpritePtr roundedBox();    // a box with rounded corners, for buttons that stretch
SpritePtr steeringWheel(); // rim, three spokes and a hub
SpritePtr arrow();         // pointing up; turn the image for other directions
SpritePtr pause();         // two bars
SpritePtr camera();        // a camera body with a lens
SpritePtr check();         // a tick mark
SpritePtr coin();          // a gold coin with a rim
SpritePtr heart();         // health

} // namespace vd::SpriteArt
