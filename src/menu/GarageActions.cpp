/*
 * Holds the garage steps that don't depend on a particular screen: finding a showroom object,
 * stepping through vehicle numbers, buying, and asking for a coin video.
 */
#include "menu/GarageActions.h"

#include "ads/AnalyticsEvents.h"
#include "menu/AdsHooks.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"
#include "platform/audio/SoundCues.h"

namespace vd::menu {

GameObject* showroomObject(const std::vector<ObjectRef<GameObject>>& cars, int vehicle) {
    // Vehicle 0 wraps to a huge index here, but the check for at least 1 below rejects it.
    const auto index = static_cast<std::size_t>(vehicle - 1);
    return vehicle >= 1 && index < cars.size() ? cars[index].get() : nullptr;
}

// With a range of 1 to 3, stepping +1 from 3 gives 4 and returns 1.
int stepVehicle(int number, int step, int first, int last) {
    number += step;
    if (number > last) return first;
    if (number < first) return last;
    return number;
}

void unlockVehicle(PlayerDataSerializeable* p, int number, MainMenuManager* navigator, const std::function<void()>& refresh) {
    PlayerCar* car = p ? vehicle(*p, number) : nullptr;
    if (!car) return;
    p->PlayerGold -= car->UnlockPrice;
    car->isLocked = false;
    saveProfile();
    SoundCues::play(SoundCue::Purchase);
    if (navigator) navigator->RefreshData();
    // Called without a check, and an empty std::function would throw here, after the purchase is
    // saved.
    refresh();
    OrvoAnalyticsScript::report(AnalyticsEvents::Unlock, {{AnalyticsEvents::kCarId, std::to_string(car->ID)}});
}

void showGarageCoinVideo() {
    showRewardedVideo(false);
    OrvoAnalyticsScript::report(AnalyticsEvents::ShowRewardedAdd, {{AnalyticsEvents::kPositon, "Garage"}});
}

} // namespace vd::menu
