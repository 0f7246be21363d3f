#pragma once
// Places the start-up objects in the first scene: the profile store and the promotion store, each
// with its default holder as the game ships it, the ad scheduler and the analytics reporter
// (AdsStartup.h); all of them then survive every later scene load. The menu scene is
// loaded again after each ride, so this does nothing once the stores exist. Also registers the
// "profile" section of the --report JSON.
namespace vd {

class Scene;

void addProfileStores(Scene& scene);

} // namespace vd
