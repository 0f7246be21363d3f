#include "profile/ProfileCodec.h"

#include "profile/RecordDecoder.h"
#include "profile/RecordEncoder.h"

namespace vd {

std::string encodeProfile(const PlayerDataSerializeable& profile) { return RecordEncoder::encode(profile); }

PlayerDataSerializeable decodeProfile(std::string_view bytes) {
    return RecordDecoder::decode<PlayerDataSerializeable>(nrbf::Document::parse(bytes));
}

std::string encodePromotions(const PromoDataSrialized& promotions) { return RecordEncoder::encode(promotions); }

PromoDataSrialized decodePromotions(std::string_view bytes) {
    return RecordDecoder::decode<PromoDataSrialized>(nrbf::Document::parse(bytes));
}

} // namespace vd
