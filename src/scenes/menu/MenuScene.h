#pragma once
// "UIScene": the showroom stage behind the menu canvas with its screens (main menu, mode, level,
// garage), every popup, the exit popup and the test-mode marker, wired to the navigator.
namespace vd {

class Scene;

void buildMenuScene(Scene& scene);

} // namespace vd
