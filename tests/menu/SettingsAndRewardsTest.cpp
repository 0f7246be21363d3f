// The settings popup and its sensitivity slider, the rank-up popup and the rating prompt, in the
// real "UIScene" (the rating prompt, which the results screen places, on an object of its own).
// The player's choices are saved as they are made.
#include "MenuSceneFixture.h"

#include "menu/LevelUpMenuManager.h"
#include "menu/RateUIMenuManager.h"
#include "menu/SenstivityController.h"
#include "menu/SettingMenuManger.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"
#include "profile/ProfileCodec.h"
#include "race/HudMenuManager.h"

namespace vd::test {
namespace {

// profile() is the profile in memory, while saved() decodes the file again at each call. Comparing
// the two is how these tests tell a choice that was merely made from one that was written.
class SettingsTest : public MenuSceneTest {
protected:
    SettingMenuManger& settings() { return *GameObject::findObjectOfType<SettingMenuManger>(true); }
    PlayerDataSerializeable saved() const { return decodeProfile(readFile(profilePath())); }
};

TEST_F(SettingsTest, ChoosingTiltSwitchesTheSteeringAndIsSaved) {
    openMenu();
    press("MainMenuManager.openSettings");
    press("SettingMenuManger.ChangeController", "1");
    EXPECT_TRUE(CarKitSettings::get().useTiltSteering);
    EXPECT_FALSE(CarKitSettings::get().useSteeringWheel);
    // In each pair of sprites, entry 1 is the chosen look and entry 0 the other, so just one of
    // the three schemes may show entry 1.
    EXPECT_EQ(settings().Tilt->sprite, settings().TiltSprite[1]);
    EXPECT_EQ(settings().buttons->sprite, settings().buttonsSprite[0]);
    EXPECT_EQ(settings().Steering->sprite, settings().SteeringSprite[0]);
    EXPECT_EQ(saved().SelectedControl, 1);
    const auto reported = events("ChangeController");
    EXPECT_EQ(reported.back().at("ControllerType"), "Tilt");
    EXPECT_EQ(reported.size(), 2u) << "opening the popup reports the stored scheme first";
    // The event count below stays at 2, which shows that an unknown scheme is not reported, and
    // the steering stays on tilt.
    settings().ChangeController(5); // no such scheme: saved, nothing else
    EXPECT_TRUE(CarKitSettings::get().useTiltSteering);
    EXPECT_EQ(events("ChangeController").size(), 2u);
}

// At a time scale of 0.001, seven frames are only about 0.0001 s of scaled time, so a notice timed
// that way would still be up at the end. In real time five frames are 0.083 s, short of the tenth,
// and seven are 0.117 s, past it. The quality level changes only once the notice has gone.
TEST_F(SettingsTest, TheQualityNoticeStaysATenthOfARealSecondEvenWhilePaused) {
    openMenu();
    press("MainMenuManager.openSettings");
    Time::setTimeScale(0.001f); // as under the race's pause menu
    press("SettingMenuManger.ToggleQuality", "on");
    ASSERT_TRUE(settings().qualityDialog->activeSelf());
    frames(5); // 0.083 s of real time
    EXPECT_TRUE(settings().qualityDialog->activeSelf());
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    frames(2);
    EXPECT_FALSE(settings().qualityDialog->activeSelf());
    EXPECT_EQ(QualitySettings::getQualityLevel(), 5);
    EXPECT_TRUE(saved().isHighQuality);
    // The scale is set through a static call and the fixture's own code does not restore it, so it
    // is put back here before other tests run.
    Time::setTimeScale(1.0f);
}

// Sound off and a sensitivity reach the file when chosen, with no other save after them, and the
// next menu load and settings opening keep them.
TEST_F(SettingsTest, AChoiceIsSavedWhenMadeAndKeptAtTheNextOpening) {
    openMenu();
    press("MainMenuManager.openSettings");
    press("SettingMenuManger.ToggleSound", "off");
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(saved().isSoundOn);
    press("SenstivityController.OnValueChanged", "1.5");
    // The sound was already in the file straight after its press; the slider's value is looked for
    // one frame later.
    frames(1);
    EXPECT_FLOAT_EQ(saved().SensivityValue, 1.5f);

    reopenMenu();
    EXPECT_EQ(AudioListener::volume(), 0.0f) << "the menu applies the stored sound";
    press("MainMenuManager.openSettings");
    frames(1);
    EXPECT_FALSE(settings().toggleSound->isOn());
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // Opening the popup sets its controls from the profile. Read after that, the file shows that
    // filling them in did not write a default over the player's choice.
    EXPECT_FALSE(saved().isSoundOn);
    EXPECT_FLOAT_EQ(GameObject::findObjectOfType<SenstivityController>()->slr->value(), 1.5f);
}

// A drag is saved once, when the slider is let go.
TEST_F(SettingsTest, ADraggedSensitivityIsSavedWhenLetGo) {
    // The fixture adds the input and touch systems but not this one, and without it the touches
    // below would never move the slider.
    engine.addSystem<UiInput>(); // pointers reach the widgets
    openMenu();
    press("MainMenuManager.openSettings");
    // The track is measured on screen, so the popup has to stop moving first or the touches would
    // miss it.
    frames(20); // the popup's entrance
    Slider& slider = *GameObject::findObjectOfType<SenstivityController>()->slr;
    const UiRect track = slider.gameObject().getComponent<RectTransform>()->screenRect();
    const float y = track.center().y;
    // Pressed at nine tenths of the track, then moved to 0.95 while still held. The value in
    // memory follows the finger at once, while the file keeps the starting 1.0.
    feed->touch(0, {track.min.x + 0.9f * track.size().x, y}, true);
    frames(2);
    feed->touch(0, {track.min.x + 0.95f * track.size().x, y}, true);
    frames(2);
    const float dragged = profile().SensivityValue;
    EXPECT_GT(dragged, 1.5f);
    EXPECT_FLOAT_EQ(saved().SensivityValue, 1.0f) << "not while held";
    // Let go at the same point as the last move, so the value saved must equal the one read during
    // the drag.
    feed->touch(0, {track.min.x + 0.95f * track.size().x, y}, false);
    frames(2);
    EXPECT_FLOAT_EQ(saved().SensivityValue, dragged);
}

TEST_F(SettingsTest, SensitivityNeverShowsBelowThreeTenths) {
    openMenu();
    // Set before the popup opens, since that is when the stored value is read. The 0.1 is raised
    // to 0.3 both on the slider and in the sensitivity the race's controls use.
    profile().SensivityValue = 0.1f;
    press("MainMenuManager.openSettings");
    auto& slider = *GameObject::findObjectOfType<SenstivityController>();
    EXPECT_FLOAT_EQ(slider.slr->value(), 0.3f);
    EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 0.3f);
    press("SenstivityController.OnValueChanged", "1.5");
    EXPECT_FLOAT_EQ(profile().SensivityValue, 1.5f);
    EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 1.5f);
    frames(1);
    EXPECT_FLOAT_EQ(saved().SensivityValue, 1.5f);
}

TEST_F(SettingsTest, RankUpShowsTheNextRankAndPaysEachClaim) {
    openMenu();
    profile().Rank = 3;
    const int gold = profile().PlayerGold;
    // The flag is raised before the menu reopens, because the navigator acts on it as the scene
    // starts.
    MainMenuManager::isRankUp = true;
    reopenMenu();
    auto& rankUp = *GameObject::findObjectOfType<LevelUpMenuManager>();
    EXPECT_EQ(rankUp.rankText->text, "4");
    EXPECT_EQ(rankUp.requiredCoins->text, "50");
    // One claim raises the rank from 3 to 4, adds the 50 shown, saves, updates the rank on the
    // menu and closes the popup. Gold is compared with the amount held before, so the test does
    // not depend on the starting balance.
    press("LevelUpMenuManager.giveReward");
    EXPECT_EQ(profile().Rank, 4);
    EXPECT_EQ(profile().PlayerGold, gold + 50);
    EXPECT_EQ(saved().Rank, 4);
    EXPECT_EQ(nav().PlayerRankText->text, "4");
    EXPECT_FALSE(nav().isSubMenuVisible);
    rankUp.giveReward();
    EXPECT_EQ(profile().Rank, 5) << "no guard against a second claim";
}

TEST_F(SettingsTest, TheRatingPromptsPagesAndItsMarkIsSavedAtOnce) {
    openMenu();
    GameObject& prompt = createGameObject("RateUs");
    // Kept inactive while it is put together, so that both pages are assigned before the prompt is
    // first shown and picks its page.
    prompt.setActive(false);
    GameObject& first = createGameObject("Question", &prompt.transform());
    GameObject& second = createGameObject("Invitation", &prompt.transform());
    auto& rate = prompt.addComponent<RateUIMenuManager>();
    rate.UI1 = &first;
    rate.UI2 = &second;
    prompt.setActive(true);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    rate.enjoyingGame();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    rate.closeRateUs();
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FALSE(profile().isRateUSDone) << "closing records nothing";
    // The prompt was closed while on its second page, so finding the question here proves that the
    // page is reset and not remembered.
    prompt.setActive(true);
    EXPECT_TRUE(first.activeSelf()) << "each showing starts on the question";
    rate.NeverShoRateUS();
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_TRUE(profile().isRateUSDone);
    EXPECT_TRUE(saved().isRateUSDone) << "kept even if the game quits now";
}

} // namespace
} // namespace vd::test
