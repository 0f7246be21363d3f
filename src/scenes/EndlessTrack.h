#pragma once
// The endless track of free riding: a loop of straight pieces round a wide meadow, each ended by
// a block trigger that shows the pieces ahead, hides the one behind and moves the sky on, so the
// ride goes round for ever with only a few pieces shown at a time.
namespace vd {

class GameObject;
class LevelsManager;
class Scene;

// Builds the track (inactive, for the director to switch on) and gives the director its root and
// spawn point.
GameObject& buildEndlessTrack(Scene& scene, LevelsManager& director);

} // namespace vd
