#pragma once
// What a bot riding the player's bicycle does around the ride itself, as a player would: starts
// from the mission panel, goes on from the pause menu a reset may bring up, and, when asked, ends
// the run once the results screen shows. Shared by the autopilot and the keyboard rider.
namespace vd {

// True while the race is on and the bot may ride this frame.
bool raceBotMayRide(bool quitWhenSettled);

} // namespace vd
