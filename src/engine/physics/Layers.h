#pragma once

#include <cstdint>

namespace engine {

/// A set of `SceneObject::layer` values, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

}  // namespace engine
