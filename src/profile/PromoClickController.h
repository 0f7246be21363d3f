#pragma once
// The promotion button: shows the icon of one of the maker's games the player has not followed
// yet, picked at random each time it is enabled; tapping it opens that game's page, marks it
// followed, picks the next one and reports "PromoClicked". With nothing left to offer the button hides itself.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "profile/PromoDataSrialized.h"

#include <optional>
#include <vector>

namespace vd {

class Image;

class PromoClickController : public Component {
public:
    std::vector<SpritePtr> promoSpriteList; // icons, in promotion-number order
    ObjectRef<Image> promoImage;            // the button's image

    std::optional<PromoDataSerializeableScript> promo; // the promotion shown now

    void refreshPromoData();
    void PromoteGame(); // bound to the button

protected:
    void onEnable() override { refreshPromoData(); }

};

// What the promotion buttons share: picks a promotion not followed yet and shows its icon on
// `image`; hides `image` and returns nothing when none turns up (or there is no store or icon).
std::optional<PromoDataSerializeableScript> showPromotion(Image* image, const std::vector<SpritePtr>& icons);
// Marks the promotion followed, saves the marks, opens its page and reports the click.
void followPromotion(const PromoDataSerializeableScript& promo);

} // namespace vd
