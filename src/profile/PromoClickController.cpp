#include "profile/PromoClickController.h"

#include "ads/AnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "profile/PromoDataController.h"

namespace vd {

void PromoClickController::hide() {
    promo.reset();
    if (promoImage) promoImage->gameObject().setActive(false);
}

void PromoClickController::refreshPromoData() {
    if (!PromoDataController::Instance) {
        Log::warning("PromoClickController: there is no promotion store");
        return hide();
    }
    promo = PromoDataController::Instance->pickUnfollowed();
    if (!promo) return hide();
    const auto icon = static_cast<std::size_t>(promo->Id - 1);
    if (promo->Id < 1 || icon >= promoSpriteList.size()) {
        Log::warning("PromoClickController: no icon for promotion ", promo->Id);
        return hide();
    }
    if (!promoImage) return;
    promoImage->gameObject().setActive(true);
    promoImage->sprite = promoSpriteList[icon];
}

void PromoClickController::PromoteGame() {
    if (!promo || !PromoDataController::Instance) return;
    PromoDataController::Instance->follow(*promo);
    refreshPromoData();
    OrvoAnalyticsScript::report(AnalyticsEvents::PromoClicked);
}

} // namespace vd
