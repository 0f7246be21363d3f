#pragma once
// The promotion file's records: the list of the maker's other games and the player's marks.
#include "profile/ProfileList.h"
#include "profile/SharedString.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vd {

struct PromoDataSerializeableScript {
    static constexpr std::string_view kClassName = "PromoDataSerializeableScript";

    std::int32_t Id = 0;         // promotion number; its icon is sprite Id - 1
    SharedString gameLink;       // the promoted game's store page
    bool isPromoClicked = false; // the player has followed it

    template <typename Visitor, typename Self> static void describe(Visitor& v, Self& promo) {
        v.field("Id", promo.Id);
        v.field("gameLink", promo.gameLink);
        v.field("isPromoClicked", promo.isPromoClicked);
    }
    bool operator==(const PromoDataSerializeableScript&) const = default;
};

struct PromoDataSrialized {
    static constexpr std::string_view kClassName = "PromoDataSrialized";

    std::optional<ProfileList<PromoDataSerializeableScript>> PromoListList = ProfileList<PromoDataSerializeableScript>{};

    template <typename Visitor, typename Self> static void describe(Visitor& v, Self& root) {
        v.field("PromoListList", root.PromoListList);
    }
    bool operator==(const PromoDataSrialized&) const = default;
};

} // namespace vd
