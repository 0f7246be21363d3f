// The menu with the keyboard (and the pad's keys) only: the focus moves between the controls a
// pointer could reach, stays inside an open popup, uses the focused control and moves sliders,
// and carries on into the ride's panels.
#include "MenuSceneFixture.h"

#include "menu/FocusNavigator.h"
#include "race/ReadyToGO.h"
#include "race/Velk_Demo.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace vd::test {
namespace {

class FocusTest : public MenuSceneTest {
protected:
    FocusNavigator& focus() { return *GameObject::findObjectOfType<FocusNavigator>(); }
    GameObject& missionPanel() { return *GameObject::findObjectOfType<ReadyToGO>()->MissionInfo; }
    GameObject& pauseMenu() { return *Velk_Demo::instance->PauseMenu; }
    std::string focusedName() {
        Selectable* s = focus().focused();
        return s ? s->gameObject().name() : "(none)";
    }
};

TEST_F(FocusTest, TheKeyboardAloneReachesARide) {
    openMenu();
    profile().LastUnlockedLevel = 3;
    profile().currentSelectLevel = 3;
    EXPECT_EQ(focusedName(), "(none)") << "hidden until a key is used";
    tapKey("return");
    EXPECT_EQ(focusedName(), "Play") << "the first key shows the screen's main control";
    EXPECT_EQ(nav().currentMenuName, MenuNames::MAIN_MENU) << "without using it";
    tapKey("down");
    EXPECT_EQ(focusedName(), "Play");
    EXPECT_TRUE(focus().ring->gameObject().activeSelf());
    tapKey("up");
    EXPECT_EQ(focusedName(), "Play") << "nothing above Play but the bicycle";
    tapKey("left");
    EXPECT_EQ(focusedName(), "Social");
    tapKey("up");
    EXPECT_EQ(focusedName(), "MoreGames");
    tapKey("right");
    EXPECT_EQ(focusedName(), "Play") << "nearer than the far column";
    tapKey("right");
    EXPECT_EQ(focusedName(), "Icon") << "the promotion";
    tapKey("up");
    EXPECT_EQ(focusedName(), "FreeGold");

    tapKey("left");
    tapKey("return");
    EXPECT_EQ(nav().currentMenuName, MenuNames::MODE_SELCT_MENU);
    tapKey("right");
    EXPECT_EQ(focusedName(), "Levels");
    tapKey("gamepad a");
    EXPECT_EQ(nav().currentMenuName, MenuNames::ENVIORNMENT_SELECTION);
    EXPECT_EQ(focusedName(), "Level3") << "the focus starts on the current level";
    tapKey("left");
    tapKey("left");
    tapKey("return");
    EXPECT_EQ(nav().currentMenuName, MenuNames::VEHICLE_MENU);
    EXPECT_EQ(focusedName(), "Ride") << "the garage's biggest control, the left of two";
    tapKey("right");
    EXPECT_EQ(focusedName(), "Upgrade");
    tapKey("left");
    tapKey("return");
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::LOADING);

    // The keys are still in use when the ride opens: its panels start on their main control, so
    // each takes one Enter.
    for (int i = 0; i < 30 && SceneManager::get().activeScene()->name() != kGameplaySceneName; ++i) frames(1);
    frames(2);
    ASSERT_TRUE(missionPanel().activeSelf());
    EXPECT_EQ(focusedName(), "StartButton");
    tapKey("return");
    EXPECT_FALSE(missionPanel().activeSelf()) << "Start counts down to GO";
    seconds(4.0);
    ASSERT_TRUE(MConstants::isGameStarted);
    EXPECT_EQ(focusedName(), "(none)") << "while riding the arrows steer";
    tapKey("escape");
    ASSERT_TRUE(pauseMenu().activeSelf());
    EXPECT_EQ(focusedName(), "Resume");
    tapKey("return");
    EXPECT_FALSE(pauseMenu().activeSelf());

    // The mouse takes over: the focus hides, and the first key after it only shows it again.
    tapKey("escape");
    Input::setMousePosition({5.0f, 5.0f});
    frames(1);
    EXPECT_EQ(focusedName(), "(none)");
    tapKey("return");
    EXPECT_EQ(focusedName(), "Resume");
    EXPECT_TRUE(pauseMenu().activeSelf());
}

// The banner advertisement lies over every screen and popup, but only the mouse follows an
// advertisement: the keys never put the focus on one, so Enter never opens a store page. A
// full-screen one's skip and close buttons are still the keys'.
TEST_F(FocusTest, TheKeysNeverFollowAnAdvertisement) {
    openMenu();
    fillAds();
    const auto onAnAdvertisement = [this] {
        const Selectable* s = focus().focused();
        return s && s->boundOperations().front().operation.rfind("AdPresenter.Follow", 0) == 0;
    };
    tapKey("return"); // Play, with the keys
    tapKey("return");
    ASSERT_EQ(nav().currentMenuName, MenuNames::MODE_SELCT_MENU);
    ASSERT_TRUE(ads->bannerShown());
    nav().showMenu(MenuNames::VEHICLE_MENU);
    frames(1);
    ASSERT_EQ(focusedName(), "Ride");
    for (const char* key : {"up", "up", "left", "up", "right", "right", "up"}) {
        tapKey(key);
        EXPECT_FALSE(onAnAdvertisement()) << "after " << key;
    }
    nav().openSettings();
    frames(1);
    EXPECT_EQ(focusedName(), "Done") << "the popup's main control, not the strip over it";
    for (int i = 0; i < 6; ++i) tapKey("up");
    EXPECT_FALSE(onAnAdvertisement());

    nav().CloseSubMenu();
    nav().handleBackMenu();
    nav().StartMenuDrive(); // the second opening shows the menu advertisement, a video
    seconds(1.1);
    ASSERT_TRUE(ads->onScreen());
    EXPECT_EQ(focusedName(), "Skip");
    for (const char* key : {"down", "left", "down"}) {
        tapKey(key);
        EXPECT_FALSE(onAnAdvertisement()) << "after " << key;
    }
}

TEST_F(FocusTest, AnOpenPopupKeepsTheFocusAndBackLeavesIt) {
    openMenu();
    nav().openSettings();
    frames(1);
    tapKey("down");
    // The list is indexed by the enum's value, so its order must match SubMenuNames.
    const Transform& popup = nav().subMenusList[static_cast<std::size_t>(SubMenuNames::SETTING_MENU)]->transform();
    for (const auto& [control, at] : FocusNavigator::reachableControls()) {
        bool inside = false;
        // Climbs from the control itself to the root and remembers whether the popup was met on
        // the way; a null parent ends the walk.
        for (const Transform* t = &control->transform(); t; t = t->parent()) inside = inside || t == &popup;
        EXPECT_TRUE(inside) << control->gameObject().path() << " is behind the popup's shade";
    }
    EXPECT_EQ(focusedName(), "Done") << "the popup's biggest control";
    // Up to the schemes, then down through the switches to the slider, which left and right move.
    for (int i = 0; i < 4; ++i) tapKey("up");
    EXPECT_EQ(focusedName(), "TILT");
    std::string path;
    // The limit of six steps turns a focus that never reaches the slider into a failed assertion
    // instead of an endless loop, and path then lists the controls visited.
    for (int i = 0; i < 6 && focusedName() != "Sensitivity"; ++i) {
        path += focusedName() + " ";
        tapKey("down");
    }
    SCOPED_TRACE(path);
    ASSERT_EQ(focusedName(), "Sensitivity");
    // The cast yields null for any other control, so the name is asserted first.
    auto* slider = dynamic_cast<Slider*>(focus().focused());
    const float before = slider->value();
    tapKey("right");
    EXPECT_NEAR(slider->value(), before + 0.17f, 1e-4f) << "a tenth of the 0.3..2 range";
    // On a slider, right changes the value and must not also move the focus.
    EXPECT_EQ(focusedName(), "Sensitivity");
    // With a popup open, back closes only the popup, and the focus returns to the screen beneath.
    tapKey("gamepad b");
    EXPECT_FALSE(nav().isSubMenuVisible) << "the pad's B is the back key";
    EXPECT_EQ(focusedName(), "Play") << "the focus comes back to the screen";
}

} // namespace
} // namespace vd::test
