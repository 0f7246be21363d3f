#pragma once
// The builders of "UIScene"'s screens and popups. Each builds its objects under the given parent,
// wires them to the navigator and returns the object the navigator shows and hides.
#include <vector>

namespace vd {

class GameObject;
class MainMenuManager;
class Transform;
struct Showroom;

// The balances and the rank, over every screen.
void buildBalanceBar(Transform& canvas, MainMenuManager& navigator);
GameObject& buildMainMenuScreen(Transform& screens, MainMenuManager& navigator);
GameObject& buildModeScreen(Transform& screens, MainMenuManager& navigator);
GameObject& buildLevelScreen(Transform& screens, MainMenuManager& navigator);
GameObject& buildGarageScreen(Transform& screens, MainMenuManager& navigator, const Showroom& showroom);
GameObject& buildEnvironmentScreen(Transform& screens, MainMenuManager& navigator);
// Every popup, in the popups' numbering.
std::vector<GameObject*> buildPopups(Transform& popups, MainMenuManager& navigator);
GameObject& buildExitPopup(Transform& canvas, MainMenuManager& navigator);

// A screen's frame: a full-screen group with a back button and a title.
GameObject& screenFrame(Transform& screens, const char* name, const char* title, MainMenuManager& navigator);

} // namespace vd
