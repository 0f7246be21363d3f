#pragma once
// What a bot riding the player's bicycle does around the ride itself, as a player would: starts
// from the mission panel, goes on from the pause menu a reset may bring up, and, when asked, ends
// the run once the results screen shows. Shared by the autopilot and the keyboard rider.
#include "platform/core/ObjectRef.h"

namespace vd {

class GameObject;

// True while the race is on and the bot may ride this frame.
bool raceBotMayRide(bool quitWhenSettled);

// The endless track's block trigger ahead, the one block that is active, or null. `kept` holds
// it between frames, so that the scene is searched only when the block has been passed.
const GameObject* endlessTrackBlock(ObjectRef<const GameObject>& kept);

} // namespace vd
