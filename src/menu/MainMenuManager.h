#pragma once
// The menu scene's navigator: one screen shown at a time with the way back kept as a stack, at
// most one popup over it, the device's back key, the ride start, and the main menu's own buttons.
// When the menu opens it applies the stored sound, quality and control scheme, shows the balances
// and honours the jump flags the last ride left behind.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "profile/MConstants.h"
#include "profile/PromoDataSrialized.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vd {

class GameObject;
class Image;
class Text;
struct AsyncLoad;

class MainMenuManager : public Component {
public:
    // Scene settings.
    ObjectRef<Text> PlayerGoldText, PlayerCashText, PlayerRankText;
    std::vector<ObjectRef<GameObject>> menusList;    // by MenuNames value
    std::vector<ObjectRef<GameObject>> subMenusList; // by SubMenuNames value
    ObjectRef<GameObject> exitMenu;
    // Panels a screen opens over itself (the free-ride lock's note): back closes a shown one
    // before it leaves the screen.
    std::vector<ObjectRef<GameObject>> screenPanels;
    ObjectRef<GameObject> testingadimage; // the test-mode marker
    ObjectRef<GameObject> promoIcon;
    ObjectRef<Image> promoImage;
    std::vector<SpritePtr> promoSpriteList; // in promotion-number order
    std::string subject = "Ostrel Games Studio";
    std::string body = "Free Download Vardune from Google Play Store. " + MConstants::RATE_US;

    // State.
    MenuNames currentMenuName = MenuNames::MAIN_MENU;
    SubMenuNames currentSubMenu = SubMenuNames::SETTING_MENU;
    std::vector<MenuNames> menusStack; // oldest first; the last is the screen shown
    bool isSubMenuVisible = false;
    std::optional<PromoDataSerializeableScript> promo;

    // Class-wide: the live navigator, and what the next menu opening should do (set by a ride).
    static inline ObjectRef<MainMenuManager> Instance;
    static inline bool isGoToGrage = false; // open on the level screen
    static inline bool isGoToLevel = false, isGoToCampaign = false, isGoToCartoon = false; // in this mode
    static inline bool isModeScreen = false; // open on the mode screen
    static inline bool isRankUp = false;     // open the rank-up popup

    void showMenu(MenuNames menu);
    void showSubMenu(SubMenuNames popup);
    void CloseSubMenu();
    void handleBackMenu();
    void RefreshData();
    void ToggleSound(bool isOn);
    void ChangeController(int index);

    void StartMenuDrive();
    void openGameModesMenu(); // the ride start (a free ride's goes through the environment screen)
    void openCarUnlockPopup();
    void openCarUpGradePopup();
    void BackToStartMenu();
    void openSettings();
    void QuitGame();
    void RateUs();
    void MoreGames();
    void FB();
    void shareText();
    void ShowLeaderBoard();
    void AdGold();
    void refreshPromoData();
    void PromoteGame();

    // The background load of the gameplay scene once a ride has started, else nothing.
    const std::shared_ptr<const AsyncLoad>& rideLoad() const { return rideLoad_; }
    // The environment a ride in this mode plays in; free rides draw one of 1, 4 and 3.
    static int rideEnvironment(GAME_MODES mode);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    bool hasScreen(MenuNames menu) const;
    void setShown(MenuNames menu, bool shown) const;
    void setShown(SubMenuNames popup, bool shown) const;

    std::shared_ptr<const AsyncLoad> rideLoad_;
};

} // namespace vd
