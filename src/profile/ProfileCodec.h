#pragma once
// The two save files to and from bytes. Decoding throws nrbf::FormatError (with the byte offset)
// for anything that is not a valid stream with the expected root class.
#include "profile/PlayerDataSerializeable.h"
#include "profile/PromoDataSrialized.h"

#include <string>
#include <string_view>

namespace vd {

std::string encodeProfile(const PlayerDataSerializeable& profile);
PlayerDataSerializeable decodeProfile(std::string_view bytes);

std::string encodePromotions(const PromoDataSrialized& promotions);
PromoDataSrialized decodePromotions(std::string_view bytes);

// Why the stores would not take a record that decoded (a list they need is missing), or empty.
std::string saveFileFault(const PlayerDataSerializeable& profile);
std::string saveFileFault(const PromoDataSrialized& promotions);

} // namespace vd
