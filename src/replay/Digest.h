#pragma once
// FNV-1a, 64 bits: the replay's digests of a level file, the physics settings and a run's end.
// Floats go in by their bits, so a digest tells runs apart that differ in the last bit.
#include <bit>
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

class Digest {
public:
    Digest& bytes(std::string_view data) {
        for (const char c : data) {
            value_ ^= static_cast<std::uint8_t>(c);
            value_ *= 0x100000001B3ull;
        }
        return *this;
    }
    Digest& add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (8 * i)) & 0xFF;
            value_ *= 0x100000001B3ull;
        }
        return *this;
    }
    Digest& add(float v) { return add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    Digest& add(glm::vec3 v) { return add(v.x).add(v.y).add(v.z); }
    Digest& add(glm::quat q) { return add(q.x).add(q.y).add(q.z).add(q.w); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

} // namespace vd
