#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Adjusts the shot of the `VirtualCamera` on the same object.
class CameraRecomposer final : public Component {
public:
    /// Multiplies the field of view, so more is wider.
    float zoomScale = 1;
    /// Roll, in degrees.
    float dutch = 0;
};

}  // namespace engine
