// libFuzzer target for the save-file reader: any input must be read or refused with a format
// error, never crash, hang or run out of memory; whatever reads as a profile or a promotion file
// must write back to bytes that read and write back the same again.
#include "profile/ProfileCodec.h"
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfDocument.h"
#include "profile/nrbf/NrbfJson.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

template <typename Decode, typename Encode> void checkRoundTrip(std::string_view bytes, Decode decode, Encode encode) {
    std::string written;
    try {
        written = encode(decode(bytes));
    } catch (const vd::nrbf::FormatError&) {
        return;
    }
    if (encode(decode(written)) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const vd::nrbf::Document document = vd::nrbf::Document::parse(bytes);
        (void)vd::nrbf::toJson(document).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const vd::nrbf::FormatError&) {
        return 0;
    }
    checkRoundTrip(bytes, vd::decodeProfile, vd::encodeProfile);
    checkRoundTrip(bytes, vd::decodePromotions, vd::encodePromotions);
    return 0;
}
