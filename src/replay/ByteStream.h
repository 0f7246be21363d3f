#pragma once
// Little-endian bytes in and out, for the replay file. The reader never reads past its end: a
// short read sets `failed` with what was being read, and every later read gives zeros.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vd::replay {

class ByteWriter {
public:
    template <typename T> void put(T value) {
        if constexpr (std::is_same_v<T, float>) return put(std::bit_cast<std::uint32_t>(value));
        else
            for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    }
    // 7 bits a byte, low first, the top bit saying more follow.
    void putCount(std::uint64_t n) {
        do {
            const auto low = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            put<std::uint8_t>(n ? low | 0x80 : low);
        } while (n);
    }
    void putText(std::string_view text) { // at most 255 bytes
        put<std::uint8_t>(static_cast<std::uint8_t>(text.size()));
        bytes_.append(text.substr(0, 255));
    }
    void putBytes(std::string_view bytes) { bytes_.append(bytes); }
    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    template <typename T> T take(const char* what) {
        if constexpr (std::is_same_v<T, float>) return std::bit_cast<float>(take<std::uint32_t>(what));
        else {
            if (!has(sizeof(T), what)) return T{};
            std::uint64_t v = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_ + i])) << (8 * i);
            at_ += sizeof(T);
            return static_cast<T>(v);
        }
    }
    std::uint64_t takeCount(const char* what) {
        std::uint64_t n = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = take<std::uint8_t>(what);
            n |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80) || failed_) return n;
        }
        fail(what, "a count longer than 64 bits");
        return 0;
    }
    std::string takeText(const char* what) {
        const auto n = take<std::uint8_t>(what);
        return has(n, what) ? std::string(bytes_.substr((at_ += n) - n, n)) : std::string{};
    }
    std::string_view takeBytes(std::size_t n, const char* what) { return has(n, what) ? bytes_.substr((at_ += n) - n, n) : std::string_view{}; }

    // "WHAT: WHY at byte N"; with an empty `what`, "WHY at byte N". The first failure stands.
    void fail(const char* what, const std::string& why) { failAs((*what ? std::string(what) + ": " : "") + why + " at byte " + std::to_string(at_)); }
    void failAs(std::string error) {
        if (failed_) return;
        failed_ = true;
        error_ = std::move(error);
    }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    std::size_t offset() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    bool has(std::size_t n, const char* what) {
        if (failed_) return false;
        if (n <= left()) return true;
        fail(what, "the file ends early");
        return false;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
    std::string error_;
};

} // namespace vd::replay
