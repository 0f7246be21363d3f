/*
 * Appends records to one string through chained calls, in the order the fields stand in the
 * stream. Nothing is validated, so a wrong count, id or length is written as readily as a right
 * one. A whole stream opens with begin and closes with end.
 */
#pragma once
// Builds MS-NRBF streams byte by byte, for arrangements and faults the game never writes.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace vd::test {

class StreamBytes {
public:
    StreamBytes& u8(int value) {
        bytes_.push_back(static_cast<char>(value));
        return *this;
    }
    StreamBytes& i32(std::int32_t value) {
        // Low byte first whatever the host's order: 1000 becomes E8 03 00 00.
        for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    StreamBytes& f32(float value) { return i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }
    StreamBytes& text(std::string_view s) {
        // The length goes out seven bits at a time, low bits first, with the top bit set while
        // more follow: 200 becomes C8 01.
        for (auto n = static_cast<std::uint32_t>(s.size()); ; n >>= 7) {
            if (n < 0x80) {
                u8(static_cast<int>(n));
                break;
            }
            u8(static_cast<int>((n & 0x7F) | 0x80));
        }
        bytes_.append(s);
        return *this;
    }
    // Header (root id, version 1.0) and the game library as library 2.
    StreamBytes& begin(std::int32_t rootId = 1) {
        u8(0).i32(rootId).i32(-1).i32(1).i32(0);
        return u8(12).i32(2).text("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    }
    StreamBytes& end() { return u8(11); }
    StreamBytes& int32Value(std::int32_t value) { return u8(8).u8(8).i32(value); } // MemberPrimitiveTyped
    StreamBytes& reference(std::int32_t id) { return u8(9).i32(id); }

    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace vd::test
