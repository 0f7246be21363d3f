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

private:
    void hide();
};

} // namespace vd
