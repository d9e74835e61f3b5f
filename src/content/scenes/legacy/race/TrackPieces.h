#pragma once

#include "content/Prelude.h"

namespace content {

/// What is on this layer is drawn by the balloons' own camera, and must be hidden from the main one.
inline constexpr int kConfettiLayer = 29;

/// Strews the older race's road with pick-ups, pads and things to knock over.
void AddTrackPieces(SceneObject& map);

}  // namespace content
