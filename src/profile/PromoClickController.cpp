/*
 * Links the promotion button to the promotion store. showPromotion draws an entry from the store
 * and puts its icon on the image, and followPromotion passes the chosen entry back. PromoteGame
 * runs them in the order follow, then refresh, so the next draw already leaves out the entry just
 * marked.
 */
#include "profile/PromoClickController.h"

#include "ads/AnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "profile/PromoDataController.h"

namespace vd {

std::optional<PromoDataSerializeableScript> showPromotion(Image* image, const std::vector<SpritePtr>& icons) {
    const auto hide = [image]() -> std::optional<PromoDataSerializeableScript> {
        if (image) image->gameObject().setActive(false);
        return std::nullopt;
    };
    if (!PromoDataController::Instance) {
        Log::warning("Promotion button: there is no promotion store");
        return hide();
    }
    auto promo = PromoDataController::Instance->pickUnfollowed();
    if (!promo) return hide();
    const auto icon = static_cast<std::size_t>(promo->Id - 1);
    // Id comes from the stored list, so it may have no icon here. With 4 icons, Id 4 takes
    // icons[3], while Id 5 gives index 4 and hides the button.
    if (promo->Id < 1 || icon >= icons.size()) {
        Log::warning("Promotion button: no icon for promotion ", promo->Id);
        return hide();
    }
    if (image) {
        image->gameObject().setActive(true);
        image->sprite = icons[icon];
    }
    return promo;
}

void PromoClickController::refreshPromoData() { promo = showPromotion(promoImage.get(), promoSpriteList); }

void followPromotion(const PromoDataSerializeableScript& promo) {
    if (!PromoDataController::Instance) return;
    PromoDataController::Instance->follow(promo);
    OrvoAnalyticsScript::report(AnalyticsEvents::PromoClicked);
}

void PromoClickController::PromoteGame() {
    if (!promo) return;
    followPromotion(*promo);
    refreshPromoData();
}

} // namespace vd
