#pragma once
// Registers the game's scenes in build order: the start-up scene (index 0, loaded first), which
// places the objects that live for the whole process and opens "UIScene"; then "UIScene" and
// "Vardune2".
namespace vd {

class SceneManager;
struct LevelCatalogue;

inline constexpr const char* kStartupSceneName = "Startup";
inline constexpr const char* kMenuSceneName = "UIScene";
inline constexpr const char* kGameplaySceneName = "Vardune2";

// The gameplay scene plays `levels` when given (they must outlive the scenes), else the shipped ones.
void registerGameScenes(SceneManager& scenes, const LevelCatalogue* levels = nullptr);
// Runs the start-up scene and lets it open the menu, so that the first frame already shows it.
void openFirstScene(SceneManager& scenes);

} // namespace vd
