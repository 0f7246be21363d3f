#pragma once
// The parts the menu's popups are made of, and the builders of the popups that live in files of
// their own.
#include "platform/render/Color.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace vd {

class Button;
class GameObject;
class Image;
class MainMenuManager;
class Text;
class Transform;

// The round red cross in a card's top-right corner: closes the popup.
Button& closeButton(Image& card, MainMenuManager& navigator);
// A button in the card's bottom row, `x` from its centre.
Button& popupButton(Image& card, const std::string& name, const std::string& caption, Color color, float x);
// A line or two of muted text across the card, `y` from its centre.
Text& message(Image& card, const std::string& text, float y, float size);
// An icon and a large number (returned) in a row across the card.
Text& amount(Image& card, const std::string& name, SpritePtr icon, Color iconColor, float y);
// Adds the navigator's CloseSubMenu, or RefreshData, to what a control does.
void closesOnClick(Button& control, MainMenuManager& navigator);
void refreshesOnClick(Button& control, MainMenuManager& navigator);

GameObject& buildSettingsPopup(Transform& popups, MainMenuManager& navigator);
GameObject& buildEnvironmentUnlockPopup(Transform& popups, MainMenuManager& navigator);
GameObject& buildFreeGoldPopup(Transform& popups, MainMenuManager& navigator);
GameObject& buildLevelUnlockPopup(Transform& popups, MainMenuManager& navigator);

} // namespace vd
