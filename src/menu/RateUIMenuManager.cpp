#include "menu/RateUIMenuManager.h"

#include "menu/MenuProfile.h"
#include "platform/core/GameObject.h"
#include "platform/os/Application.h"

namespace vd {
namespace {

// Saved at once: a player who said "never" is not asked again, even after a quit.
void markRated() {
    if (PlayerDataSerializeable* p = menu::profile()) p->isRateUSDone = true;
    menu::saveProfile();
}

} // namespace

void RateUIMenuManager::onEnable() {
    menu::setShown(UI1, true);
    menu::setShown(UI2, false);
}

void RateUIMenuManager::enjoyingGame() {
    menu::setShown(UI1, false);
    menu::setShown(UI2, true);
}

// Leaves the profile unmarked, unlike the two methods below.
void RateUIMenuManager::closeRateUs() { gameObject().setActive(false); }

void RateUIMenuManager::RateUSURL() {
    gameObject().setActive(false);
    Application::openURL(MConstants::RATE_US);
    markRated();
}

void RateUIMenuManager::NeverShoRateUS() {
    gameObject().setActive(false);
    markRated();
}

} // namespace vd
