#pragma once
// The race screen's stunt feedback: trick pop-ups and the combo over the rider, in every ride, and
// the ride's stunt score under the corner buttons in free riding and stunt missions.
namespace vd {

class Transform;
struct LevelData;

// Whether the HUD shows the ride's stunt score: in free riding (no level) and stunt missions.
bool showsStuntScore(const LevelData* played);
void buildStuntHud(Transform& canvas, const LevelData* played);

} // namespace vd
