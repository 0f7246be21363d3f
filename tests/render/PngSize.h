#pragma once
// Width and height from a PNG file's header (zeros when the bytes are no PNG): enough for tests to
// check a screenshot's size without an image library.
#include <glm/vec2.hpp>
#include <string>

namespace vd::test {

inline glm::ivec2 pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto be32 = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

} // namespace vd::test
