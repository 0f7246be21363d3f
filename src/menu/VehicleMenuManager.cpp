/*
 * Drives the stage, the panel and the profile from one selected vehicle number. Browsing changes
 * the number, redraws the panel at once and raises a flag; update then moves the previous vehicle
 * toward the target frame by frame, and brings in the new one only when the old one is close. The
 * profile pointer is fetched on enable, and without it neither the panel nor an upgrade does
 * anything. An upgrade edits the selected vehicle's record, saves it and redraws the same panel.
 */
#include "menu/VehicleMenuManager.h"

#include "ads/AnalyticsEvents.h"
#include "menu/GarageActions.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"
#include "menu/ShowroomEntrance.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <glm/glm.hpp>

namespace vd {
namespace {

// Image 1 shows the rating now; the others the rating after one more upgrade. Not clamped: a
// rating above the full value asks for more than a full bar.
void fillBars(const std::vector<ObjectRef<Image>>& bars, float rating, float full) {
    // With a rating of 110 and a full value of 220, image 1 is filled to 0.5 and the others to 121
    // / 220 = 0.55.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->setFillAmount(i == 1 ? rating / full : (rating + rating * 10.0f / 100.0f) / full);
}

} // namespace

void VehicleMenuManager::bringIn(int vehicle) {
    GameObject* car = menu::showroomObject(GarageCars, vehicle);
    if (!car) return;
    if (auto* entrance = car->getComponent<ShowroomEntrance>()) entrance->setEnabled(true);
    car->setActive(true);
}

void VehicleMenuManager::onEnable() {
    isMoveAble = true;
    playerData = menu::profile();
    if (!playerData) return;
    currentCar = playerData->CurrentSelectedVehicle;
    bringIn(currentCar);
    refreshContent();
}

void VehicleMenuManager::onDisable() {
    GameObject* car = menu::showroomObject(GarageCars, currentCar);
    if (!car) return;
    if (target) car->transform().setPosition(target->transform().position());
    car->setActive(false);
}

void VehicleMenuManager::refreshContent() {
    if (!playerData) return;
    const PlayerCar* car = menu::vehicle(*playerData, currentCar);
    if (!car) return;
    const bool locked = car->isLocked;
    // The three conditions exclude each other, so a locked vehicle offers only buying, whatever
    // its upgrade state.
    menu::setShown(BuyButton, locked);
    menu::setShown(UpgradeButton, !locked && !car->isFullyUpgraded);
    menu::setShown(FullyUpgradedButton, !locked && car->isFullyUpgraded);
    menu::setShown(carLock, locked);
    menu::setNumber(BuyPrice, car->UnlockPrice);
    menu::setNumber(UpgradePrice, car->UpgradePrice);
    fillBars(SpeedBars, car->Speed, MAX_SPEED);
    fillBars(AccBars, car->Acceleration, MAX_ACC);
    fillBars(CtrlBars, car->Control, MAX_CTRL);
    fillBars(N2oBars, car->N2O, MAX_N2O);
}

void VehicleMenuManager::loadNextCar() { browse(+1); }
void VehicleMenuManager::loadPreviousCar() { browse(-1); }
void VehicleMenuManager::makeMoveAble() { isMoveAble = true; }

void VehicleMenuManager::browse(int step) {
    if (!isMoveAble) return;
    isMoveAble = false;
    invoke([this] { makeMoveAble(); }, kBrowseLockSeconds);
    previousCar = currentCar;
    currentCar = menu::stepVehicle(currentCar, step, minCars, maxCars);
    // The vehicle browsed to becomes the profile's selection even while locked; nothing is saved
    // here.
    if (playerData) playerData->CurrentSelectedVehicle = currentCar;
    move = true;
    // Must be cleared for each browse, since update accepts an arrival only while it is false.
    isReset = false;
    refreshContent();
}

void VehicleMenuManager::update() {
    if (!move) return;
    GameObject* outgoing = menu::showroomObject(GarageCars, previousCar);
    if (!outgoing || !target) {
        // Nothing to drive off: bring the new one in straight away.
        move = false;
        isReset = true;
        bringIn(currentCar);
        return;
    }
    const glm::vec3 at = outgoing->transform().position();
    const glm::vec3 goal = target->transform().position();
    // Being within 2 m counts as arrived, so the swap does not wait for an exact landing.
    if (glm::distance(at, goal) < 2.0f && !isReset) {
        move = false;
        isReset = true;
        outgoing->transform().setPosition(kShowroomPosition);
        outgoing->setActive(false);
        bringIn(currentCar);
        return;
    }
    const glm::vec3 toGoal = goal - at;
    const float step = speed * Time::deltaTime();
    const float left = glm::length(toGoal);
    // The last step is cut to the goal: at 6 m/s a 0.5 s frame covers 3 m, which would overshoot
    // with 2.5 m left.
    outgoing->transform().setPosition(left <= step ? goal : at + toGoal / left * step);
}

void VehicleMenuManager::upgrade() {
    if (!playerData) return;
    PlayerCar* car = menu::vehicle(*playerData, currentCar);
    if (!car) return;
    playerData->PlayerCash -= car->UpgradePrice;
    car->UpgradeLevel += 1;
    // The gains compound, 100 to 110 to 121, by the same formula the bars use for their preview.
    for (float* rating : {&car->Speed, &car->Acceleration, &car->Control, &car->N2O}) *rating = *rating + *rating * 10.0f / 100.0f;
    if (car->UpgradeLevel >= 5) car->isFullyUpgraded = true;
    menu::saveProfile();
    SoundCues::play(SoundCue::Upgrade);
    if (menuManger) menuManger->RefreshData();
    refreshContent();
    OrvoAnalyticsScript::report(AnalyticsEvents::Upgrade, {{AnalyticsEvents::kCarId, std::to_string(car->ID)}});
}

void VehicleMenuManager::Unlock() {
    menu::unlockVehicle(playerData, currentCar, menuManger.get(), [this] { refreshContent(); });
}

void VehicleMenuManager::ShowRewardedAdd() { menu::showGarageCoinVideo(); }

} // namespace vd
