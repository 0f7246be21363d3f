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

std::string saveFileFault(const PlayerDataSerializeable& profile) {
    // Without its vehicles, environments or stars the profile would break the garage, the ride
    // start and the level screens.
    if (!profile.CarsList) return "the profile has no CarsList";
    if (!profile.StarsList) return "the profile has no StarsList";
    if (!profile.envioronmentList) return "the profile has no envioronmentList";
    return {};
}

std::string saveFileFault(const PromoDataSrialized& promotions) {
    return promotions.PromoListList ? "" : "the file has no PromoListList";
}

} // namespace vd
