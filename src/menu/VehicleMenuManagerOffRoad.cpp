/*
 * Runs a garage where browsing swaps bicycles within the call, with no drive-off to wait for.
 * Enabling reads the selection from the profile, shows that bicycle and turns on the orbit camera,
 * and disabling undoes both. Each browse step hides the old bicycle, shows the new one, stores it
 * as the profile's selection and refreshes the buy controls.
 */
#include "menu/VehicleMenuManagerOffRoad.h"

#include "menu/GarageActions.h"
#include "menu/MenuProfile.h"
#include "menu/OrbitCameraMenu.h"
#include "platform/core/GameObject.h"

namespace vd {

void VehicleMenuManagerOffRoad::show(int vehicle) {
    GameObject* car = menu::showroomObject(GarageCars, vehicle);
    if (!car) return;
    car->setActive(true);
    car->transform().setPosition(car->transform().position() + glm::vec3(0.0f, kShownLift, 0.0f));
}

void VehicleMenuManagerOffRoad::onEnable() {
    playerData = menu::profile();
    if (!playerData) return;
    // Vehicles are numbered from 1, so the list size is also the last vehicle number.
    maxCars = static_cast<int>(GarageCars.size());
    currentCar = playerData->CurrentSelectedVehicle;
    if (const PlayerCar* car = menu::vehicle(*playerData, currentCar); car && car->isLocked) {
        currentCar = 1;
        playerData->CurrentSelectedVehicle = 1;
    }
    // Activated directly, not through show(), so opening the garage does not add the lift.
    if (GameObject* car = menu::showroomObject(GarageCars, currentCar)) car->setActive(true);
    refreshContent();
    if (garageOrbitCamera) garageOrbitCamera->setEnabled(true);
}

void VehicleMenuManagerOffRoad::onDisable() {
    if (garageOrbitCamera) garageOrbitCamera->setEnabled(false);
    if (GameObject* car = menu::showroomObject(GarageCars, currentCar)) car->setActive(false);
}

void VehicleMenuManagerOffRoad::refreshContent() {
    if (!playerData) return;
    const PlayerCar* car = menu::vehicle(*playerData, currentCar);
    if (!car) return;
    menu::setShown(BuyButton, car->isLocked);
    menu::setShown(carLock, car->isLocked);
    menu::setNumber(BuyPrice, car->UnlockPrice);
}

void VehicleMenuManagerOffRoad::loadNextCar() { browse(+1, kNextLockSeconds); }
void VehicleMenuManagerOffRoad::loadPreviousCar() { browse(-1, kPreviousLockSeconds); }
void VehicleMenuManagerOffRoad::makeMoveAble() { isMoveAble = true; }

void VehicleMenuManagerOffRoad::browse(int step, float lockSeconds) {
    if (!isMoveAble) return;
    // Holds off further steps until the timer runs, 0.25 s after a next and 0.2 s after a
    // previous.
    isMoveAble = false;
    invoke([this] { makeMoveAble(); }, lockSeconds);
    previousCar = currentCar;
    currentCar = menu::stepVehicle(currentCar, step, minCars, maxCars);
    // Hidden before the new one is shown, so a step that lands on the same number still leaves its
    // bicycle visible.
    if (GameObject* old = menu::showroomObject(GarageCars, previousCar)) old->setActive(false);
    show(currentCar);
    if (playerData) playerData->CurrentSelectedVehicle = currentCar;
    refreshContent();
}

void VehicleMenuManagerOffRoad::Unlock() {
    menu::unlockVehicle(playerData, currentCar, menuManger.get(), [this] { refreshContent(); });
}

void VehicleMenuManagerOffRoad::ShowRewardedAdd() { menu::showGarageCoinVideo(); }

} // namespace vd
