#pragma once
// Places the ad scheduler with its network adapter and the ad canvas, and the analytics reporter,
// in the first scene, with the ids of the build settings; they then survive every later scene load, so this
// does nothing once they exist. The run's ad service decides test mode.
namespace vd {

class Scene;

void addAdsAndAnalytics(Scene& scene);

} // namespace vd
