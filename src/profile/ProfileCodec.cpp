#include "profile/ProfileCodec.h"

#include "profile/RecordDecoder.h"
#include "profile/RecordEncoder.h"

namespace vd {
namespace {

// The stores read their files into one working document per thread, which keeps its memory.
template <typename Root> Root decodeSaveFile(std::string_view bytes) {
    thread_local nrbf::Document document;
    document.read(bytes);
    return RecordDecoder::decode<Root>(document);
}

} // namespace

std::string encodeProfile(const PlayerDataSerializeable& profile) { return RecordEncoder::encode(profile); }

PlayerDataSerializeable decodeProfile(std::string_view bytes) { return decodeSaveFile<PlayerDataSerializeable>(bytes); }

std::string encodePromotions(const PromoDataSrialized& promotions) { return RecordEncoder::encode(promotions); }

PromoDataSrialized decodePromotions(std::string_view bytes) { return decodeSaveFile<PromoDataSrialized>(bytes); }

} // namespace vd
