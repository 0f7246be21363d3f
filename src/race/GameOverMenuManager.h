#pragma once
// The results screen. Each time it is shown it settles the race: win or fail panel, coins, cash
// and experience, the stars of the level just played, the next level unlocked after a win on the
// frontier, the paid skip offer, the rating prompt, and a save. Its buttons retry, go on to the
// next level through the menu, leave, or skip the level for coins.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vd {

class GameOverMenuManager : public Component {
public:
    static constexpr int kSkipPrice = 4000; // gold

    // Scene-set.
    ObjectRef<GameObject> WinUI, FailUI;
    ObjectRef<GameObject> SkipUI;
    ObjectRef<GameObject> skipButton;
    ObjectRef<GameObject> RateUsUI; // the two-page rating popup, which answers itself
    ObjectRef<Text> goldReward;
    std::vector<ObjectRef<Image>> starsList;
    std::vector<SpritePtr> starsSpriteList; // 0: earned star, 1: empty star
    ObjectRef<GameObject> GameOverMenu;
    ObjectRef<GameObject> ViewAdvertisment;

    // State.
    int starsCount = 0;
    std::string winOrLose;
    int lastLevel = 0;   // StarsList entry the star row shows
    int goldPaid = 0;    // the coins of the last settlement
    int cashPaid = 0;    // and its cash
    int finishPlace = 0; // riders home when the results showed (the race mode's place)

    void ShowAd();
    void setStars();
    void Retry();
    void NextLevel();
    void Continue();
    void skipButtonClick();
    void skipLevelNoClick();
    void skipLevelYesClick();

    // Coins for a win on level `number`.
    static int winReward(int number);
    // A time in seconds in one of the formats "00.0", "#0:00.000", ...; "error" for any other.
    static std::string FloatToTime(float toConvert, const std::string& format);

protected:
    void onEnable() override;

private:
    void settle();
    void advanceAfterWin();

    bool settledOnce_ = false;
    bool advancedSelection_ = false; // this settlement moved the mode's selected level on
};

} // namespace vd
