#pragma once
// The menu's icons, drawn in code once and shared; white, so an image's colour tints them.
#include "platform/ui/Sprite.h"

#include <glm/vec2.hpp>

namespace vd::MenuIcons {

SpritePtr gear();        // settings
SpritePtr star();        // stars, rank, rating
SpritePtr starOutline(); // a star not yet earned
SpritePtr lock();        // a padlock
SpritePtr trophy();      // leaderboard
SpritePtr share();       // three linked dots
SpritePtr thumbsUp();    // the social page
SpritePtr grid();        // more games
SpritePtr play();        // a triangle pointing right
SpritePtr back();        // an arrow pointing left
SpritePtr close();       // a cross
SpritePtr cash();        // a banknote
SpritePtr video();       // a film camera, for rewarded videos
SpritePtr flag();        // levels
SpritePtr mountain();    // campaign
SpritePtr smile();       // cartoon world
SpritePtr wheel();       // free ride: a spoked wheel
// The wheel's signed distance over -1..1 (y up), for drawing it at other sizes (the game's icon).
float wheelShape(glm::vec2 p);
SpritePtr chevron();     // pointing right; turn it for left
SpritePtr sound();       // a loudspeaker
SpritePtr sparkle();     // quality: a four-pointed star
SpritePtr gamepad();     // the controls
SpritePtr tilt();        // a phone held tilted

} // namespace vd::MenuIcons
