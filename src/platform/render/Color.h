#pragma once
// Colours are linear RGBA floats in 0..1, as materials, lights and UI graphics take them.
#include <cstdint>
#include <glm/glm.hpp>

namespace vd {

using Color = glm::vec4;

// 0xRRGGBB with an alpha, for palettes written the way artists give them.
constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Packs into 0xAABBGGRR, the byte order of GL's RGBA8 and of ImGui's vertex colours.
inline std::uint32_t packRgba(Color c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

} // namespace vd
