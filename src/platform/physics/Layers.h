#pragma once
// 32 object layers, layer masks for queries and the collision matrix's defaults.
#include <cstdint>

namespace vd {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// What a query hits unless told otherwise: everything but the "ignore raycast" layer.
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// Whether a query reports trigger volumes.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

} // namespace vd
