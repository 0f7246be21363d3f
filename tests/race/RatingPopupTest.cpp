// The results screen's rating popup in the real race scene: the question, then the invitation,
// each answer closing it, and a "never" kept in the file at once.
#include "RaceSceneFixture.h"

#include "menu/RateUIMenuManager.h"
#include "platform/os/Application.h"
#include "platform/ui/UiCommands.h"
#include "profile/ProfileCodec.h"
#include "race/GameOverMenuManager.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

class RatingPopupTest : public test::RaceSceneTest {
protected:
    RatingPopupTest() { Application::setUrlOpener("true"); } // the store "opens", nothing appears
    ~RatingPopupTest() override { Application::setUrlOpener(""); }

    // Wins level 2 on the frontier: the selection moves on to 3, which asks for a rating.
    RateUIMenuManager& winAskingForARating() {
        levels.story = std::vector<LevelData>(3, test::testLevel());
        race(2);
        profile().LastUnlockedLevel = profile().currentSelectLevel = 2;
        profile().isRateUSDone = false;
        MConstants::isPlayerWin = true;
        HudMenuManager::instance->GameOver();
        steps(1);
        GameObject& popup = *GameObject::findObjectOfType<GameOverMenuManager>(true)->RateUsUI;
        EXPECT_TRUE(popup.activeSelf());
        return *popup.getComponent<RateUIMenuManager>();
    }
    void press(const std::string& operation) { ASSERT_EQ(pressBoundControl(operation), "") << operation; }
    bool savedAsRated() const { return decodeProfile(test::readFile(dir.file("GameState.Gd"))).isRateUSDone; }
};

TEST_F(RatingPopupTest, TheQuestionComesFirstAndEveryAnswerClosesThePopup) {
    const struct {
        const char* answer;
        bool fromTheInvitation;
        bool rated;
    } cases[] = {
        {"RateUIMenuManager.closeRateUs", false, false}, // "not really"
        {"RateUIMenuManager.closeRateUs", true, false},  // "later"
        {"RateUIMenuManager.RateUSURL", true, true},
        {"RateUIMenuManager.NeverShoRateUS", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.fromTheInvitation ? " on the invitation" : " on the question"));
        RateUIMenuManager& rate = winAskingForARating();
        EXPECT_TRUE(rate.UI1->activeSelf());
        EXPECT_FALSE(rate.UI2->activeSelf());
        EXPECT_NE(pressBoundControl("RateUIMenuManager.RateUSURL"), "") << "the store waits for the second page";
        if (c.fromTheInvitation) {
            press("RateUIMenuManager.enjoyingGame");
            EXPECT_FALSE(rate.UI1->activeSelf());
            EXPECT_TRUE(rate.UI2->activeSelf());
        }
        press(c.answer);
        EXPECT_FALSE(rate.gameObject().activeSelf());
        EXPECT_EQ(profile().isRateUSDone, c.rated);
        EXPECT_EQ(savedAsRated(), c.rated) << "in the file before any other save";
    }
}

} // namespace
} // namespace vd
