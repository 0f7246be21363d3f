#pragma once
// Registers the game's scenes in build order: "UIScene" (index 0, loaded first) and "Vardune2".
namespace vd {

class SceneManager;

inline constexpr const char* kMenuSceneName = "UIScene";
inline constexpr const char* kGameplaySceneName = "Vardune2";

void registerGameScenes(SceneManager& scenes);

} // namespace vd
