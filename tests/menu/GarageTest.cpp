// Both garages with their real showroom bicycles: browsing with its wrap-around and lock, the
// drive-off, the rating bars, buying and the five upgrades, and the coin video's reward.
#include "MenuSceneFixture.h"

#include "ads/AdsManager.h"
#include "menu/CongratsPopup.h"
#include "menu/OrbitCameraMenu.h"
#include "menu/VehicleMenuManager.h"
#include "menu/VehicleMenuManagerOffRoad.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ProfileCodec.h"

#include <cmath>

namespace vd::test {
namespace {

class GarageTest : public MenuSceneTest {
protected:
    VehicleMenuManager& garage() { return *GameObject::findObjectOfType<VehicleMenuManager>(true); }
    // Shows the screen and runs one frame so that the garage can settle. Tests that alter the
    // profile's bicycles do so before this call, because the opening garage reads them.
    void openGarage() {
        nav().showMenu(MenuNames::VEHICLE_MENU);
        frames(1);
    }
    // Bicycles are numbered from 1 and the list from 0, so car(2) is entry 1. Passing 0 would turn
    // into a huge index through the cast.
    PlayerCar& car(int n) { return (*profile().CarsList)[static_cast<std::size_t>(n - 1)]; }
    bool shown(int n) { return garage().GarageCars[static_cast<std::size_t>(n - 1)]->activeSelf(); }
};

TEST_F(GarageTest, BrowsingWrapsBothWaysAndWaitsOutItsLock) {
    openMenu();
    // Bicycle 5 is the last one, and opening the garage keeps it selected, so next has to wrap.
    profile().CurrentSelectedVehicle = 5;
    openGarage();
    press("VehicleMenuManager.loadNextCar");
    EXPECT_EQ(profile().CurrentSelectedVehicle, 1) << "next from the last is the first";
    seconds(1.4);
    press("VehicleMenuManager.loadNextCar");
    EXPECT_EQ(profile().CurrentSelectedVehicle, 1) << "inside the 1.5 s lock a browse does nothing";
    // 1.4 s plus 0.15 s passes the 1.5 s lock begun by the first browse. The refused press must
    // not restart the lock, or this one would be refused too.
    seconds(0.15);
    press("VehicleMenuManager.loadPreviousCar");
    EXPECT_EQ(profile().CurrentSelectedVehicle, 5) << "previous from the first is the last";
    // The file still holds the 1 it had before, although the selection in memory has been 5, 1 and
    // 5 again.
    EXPECT_EQ(decodeProfile(readFile(profilePath())).CurrentSelectedVehicle, 1) << "browsing does not save";
}

TEST_F(GarageTest, TheOutgoingBicycleDrivesOffBeforeTheNextRollsIn) {
    openMenu();
    openGarage();
    EXPECT_TRUE(shown(1));
    // Called directly, with no frame run before the checks, so they see the moment at which the
    // buttons have changed but the bicycles have not.
    garage().loadNextCar();
    EXPECT_EQ(garage().BuyButton->activeSelf(), true) << "buttons change at once: bicycle 2 is locked";
    EXPECT_TRUE(shown(1)) << "still driving off";
    EXPECT_FALSE(shown(2));
    GameObject& first = *garage().GarageCars[0];
    // The distance to the target is the measure of driving off: it must have shrunk after ten
    // frames.
    const float start = glm::distance(first.transform().position(), garage().target->transform().position());
    frames(10);
    EXPECT_LT(glm::distance(first.transform().position(), garage().target->transform().position()), start);
    // Two seconds cover both the way out of the first bicycle and the arrival of the second, after
    // which move is false.
    seconds(2.0);
    EXPECT_FALSE(garage().move);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    // The hidden bicycle is put back at its exact starting place, so that it stands right when it
    // is shown again; hence equality without a tolerance.
    EXPECT_EQ(first.transform().position(), VehicleMenuManager::kShowroomPosition) << "parked again";
}

// The main menu's Play button sits at the bottom centre; the bicycle on show stands clear of
// every panel above it.
TEST_F(GarageTest, TheShowroomTurnsUnderADragOnTheStageNotOneBegunOnAButton) {
    openMenu();
    auto& orbit = *GameObject::findObjectOfType<OrbitCameraMenu>();
    // Performs one drag of 300 to the right and returns the turning speed it caused. The press
    // gets a frame of its own, so the drag has a starting point before the pointer moves.
    const auto dragFrom = [&](glm::vec2 at) {
        feed->touch(0, at, true);
        frames(1);
        feed->touch(0, at + glm::vec2(300.0f, 0.0f), true);
        frames(1);
        // Read while the finger is still down, before release and decay lower the value.
        const float turning = orbit.velocityX;
        feed->touch(0, at + glm::vec2(300.0f, 0.0f), false);
        // Without this pause the speed left by one drag could count towards the next.
        frames(120); // the turn dies away
        return turning;
    };
    EXPECT_LT(dragFrom({640.0f, 92.0f}), 0.5f) << "begun on Play";
    EXPECT_GT(dragFrom({640.0f, 330.0f}), 3.0f) << "begun on the bicycle";
}

// Image 1 shows the rating now, the others the rating after one more upgrade.
TEST_F(GarageTest, BarsShowTheRatingAndTheNextUpgrade) {
    openMenu();
    // The ratings are set before the garage opens, because the bars are checked straight after
    // opening.
    car(1).Speed = 110.0f;   // of 220
    car(1).N2O = 150.0f;     // of 100: more than a full bar
    car(1).Control = 50.0f;  // of 100
    openGarage();
    // 110 of 220 fills half of the current bar. One upgrade adds a tenth, 121 of 220, so the bar
    // behind it shows 0.55.
    EXPECT_FLOAT_EQ(garage().SpeedBars[1]->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(garage().SpeedBars[0]->fillAmount(), 0.55f);
    EXPECT_FLOAT_EQ(garage().CtrlBars[0]->fillAmount(), 0.55f);
    // 150 of 100 would be 1.5, but the fill is limited to 1.
    EXPECT_FLOAT_EQ(garage().N2oBars[1]->fillAmount(), 1.0f) << "the bar shows full";
}

TEST_F(GarageTest, FiveUpgradesInTenthsMakeTheBicycleFullyUpgraded) {
    openMenu();
    profile().PlayerCash = 10000;
    car(1).UpgradePrice = 300;
    car(1).Speed = 100.0f;
    car(1).Acceleration = 33.3f;
    openGarage();
    // The expected values are carried along in floats and compared exactly, so the sum below must
    // use the same operations in the same order as the garage. Multiplying by 1.1f could round
    // differently.
    float speed = 100.0f, acceleration = 33.3f;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Confirming closes the popup, so each round has to open it again before it can upgrade.
        press("MainMenuManager.openCarUpGradePopup");
        ASSERT_EQ(nav().currentSubMenu, SubMenuNames::CAR_UPGRADE_POPUP);
        press("VehicleMenuManager.upgrade");
        speed = speed + speed * 10.0f / 100.0f; // single precision, rounded at each step
        acceleration = acceleration + acceleration * 10.0f / 100.0f;
        EXPECT_EQ(car(1).Speed, speed);
        EXPECT_EQ(car(1).Acceleration, acceleration);
        // The flag must turn true with the fifth upgrade and not one earlier.
        EXPECT_EQ(car(1).isFullyUpgraded, k == 5);
        EXPECT_FALSE(nav().isSubMenuVisible) << "the confirm control closes the popup";
    }
    EXPECT_NEAR(car(1).Speed, 161.051f, 1e-3f); // 100 x 1.1^5
    // The price does not rise with the level: five upgrades cost 1500 and leave 8500.
    EXPECT_EQ(profile().PlayerCash, 10000 - 5 * 300);
    EXPECT_EQ(nav().PlayerCashText->text, "8500");
    EXPECT_FALSE(garage().UpgradeButton->activeSelf());
    EXPECT_TRUE(garage().FullyUpgradedButton->activeSelf());
    // Reads the profile back from the file, which shows that the upgrades were saved and not only
    // changed in memory.
    const PlayerDataSerializeable saved = decodeProfile(readFile(profilePath()));
    EXPECT_EQ((*saved.CarsList)[0].UpgradeLevel, 5);
    EXPECT_TRUE((*saved.CarsList)[0].isFullyUpgraded);
    EXPECT_EQ(events("Upgrade").size(), 5u);
    EXPECT_EQ(events("Upgrade")[0].at("CarId"), "1");
}

TEST_F(GarageTest, BuyingAtThePriceUnlocksSavesAndShowsTheUpgrade) {
    openMenu();
    profile().CurrentSelectedVehicle = 2;
    // Owning exactly the price is the lowest balance that still buys, and it leaves 0.
    profile().PlayerGold = car(2).UnlockPrice;
    openGarage();
    EXPECT_TRUE(garage().carLock->activeSelf());
    EXPECT_EQ(garage().BuyPrice->text, std::to_string(car(2).UnlockPrice));
    // The opener checks the balance and shows the confirmation; the second press makes the
    // purchase.
    press("MainMenuManager.openCarUnlockPopup");
    press("VehicleMenuManager.Unlock");
    EXPECT_EQ(profile().PlayerGold, 0);
    // Index 1 is bicycle 2, read from the saved file.
    EXPECT_FALSE((*decodeProfile(readFile(profilePath())).CarsList)[1].isLocked);
    EXPECT_EQ(nav().PlayerGoldText->text, "0");
    EXPECT_FALSE(garage().carLock->activeSelf());
    EXPECT_TRUE(garage().UpgradeButton->activeSelf());
    EXPECT_EQ(events("Unlock").at(0).at("CarId"), "2");
}

TEST_F(GarageTest, AWatchedCoinVideoPaysTheCongratulationReward) {
    openMenu();
    fillAds();
    // The flag is static and survives from one video to the next. The level count checked below
    // shows that it does not turn this coin video into a level unlock.
    AdsManager::isUnLockLevel = true; // left over from an earlier level video
    openGarage();
    // Taken before the video, so the later sums also show that watching alone pays nothing: the
    // 200 arrive when the popup's reward is claimed.
    const int gold = profile().PlayerGold;
    garage().ShowRewardedAdd();
    watchToTheEnd();
    ASSERT_EQ(nav().currentSubMenu, SubMenuNames::CONGRATS_POPUP);
    EXPECT_EQ(profile().LastUnlockedLevel, 1) << "a coin video unlocks no level";
    auto* congrats = GameObject::findObjectOfType<CongratsPopup>();
    EXPECT_EQ(congrats->requiredCoins->text, "200");
    press("CongratsPopup.giveReward");
    EXPECT_EQ(profile().PlayerGold, gold + 200);
    EXPECT_EQ(decodeProfile(readFile(profilePath())).PlayerGold, gold + 200) << "saved at once";
    EXPECT_EQ(nav().PlayerGoldText->text, std::to_string(gold + 200));
    congrats->giveReward(); // a second claim pays again
    EXPECT_EQ(profile().PlayerGold, gold + 400);
    EXPECT_EQ(events("ShowRewardedAdd").at(0).at("Positon"), "Garage");
}

TEST_F(GarageTest, TheReducedGarageSwitchesAtOnceAndWrapsAtItsShowroomSize) {
    openMenu();
    GameObject& screen = createGameObject("OffRoadGarage");
    // The screen stays inactive while its bicycles and camera are filled in, so the garage does
    // its opening work only at setActive(true), when everything it needs is there.
    screen.setActive(false);
    auto& reduced = screen.addComponent<VehicleMenuManagerOffRoad>();
    std::vector<GameObject*> bikes;
    for (int i = 0; i < 3; ++i) {
        bikes.push_back(&createGameObject("Bike" + std::to_string(i + 1)));
        // The bicycles start hidden and the camera disabled, so whatever is on later was switched
        // on by the garage.
        bikes.back()->setActive(false);
        reduced.GarageCars.emplace_back(bikes.back());
    }
    auto& orbit = createGameObject("Camera").addComponent<OrbitCameraMenu>();
    orbit.setEnabled(false);
    reduced.garageOrbitCamera = &orbit;
    profile().CurrentSelectedVehicle = 2; // locked: the garage falls back to the first
    screen.setActive(true);
    EXPECT_EQ(profile().CurrentSelectedVehicle, 1);
    EXPECT_TRUE(bikes[0]->activeSelf());
    EXPECT_TRUE(orbit.enabled());
    // The wrap follows the number of showroom objects, not the profile's longer list: previous
    // from 1 gives 3, not 5.
    reduced.loadPreviousCar();
    EXPECT_EQ(profile().CurrentSelectedVehicle, 3) << "wraps at the three showroom objects";
    EXPECT_FALSE(bikes[0]->activeSelf());
    EXPECT_TRUE(bikes[2]->activeSelf());
    EXPECT_FLOAT_EQ(bikes[2]->transform().position().y, 0.2f) << "raised as it is shown";
    reduced.loadNextCar();
    EXPECT_EQ(profile().CurrentSelectedVehicle, 3) << "locked for 0.2 s after previous";
    // The full 0.2 s ends the lock that previous set, so this next is accepted and wraps from 3 to
    // 1.
    seconds(0.2);
    reduced.loadNextCar();
    EXPECT_EQ(profile().CurrentSelectedVehicle, 1);
    // The same pause is too short after next, whose lock lasts 0.25 s, so the selection stays at
    // 1.
    seconds(0.2);
    reduced.loadNextCar();
    EXPECT_EQ(profile().CurrentSelectedVehicle, 1) << "next locks for 0.25 s";
    // Closing the screen must undo what opening did: camera off and the shown bicycle hidden.
    screen.setActive(false);
    EXPECT_FALSE(orbit.enabled());
    EXPECT_FALSE(bikes[0]->activeSelf());
}

} // namespace
} // namespace vd::test
