#pragma once

#include "content/sprites/Motifs.h"

namespace content::sprites {

/// A car seen from the side, facing right, in a space about 120 wide with the road at y = 94.
struct CarProfile {
    Grade grade{1};
    Color paint;
    /// Draws on the bodywork, under the wheels and the outline.
    std::function<void()> livery;
};

void DrawCar(Drawing& drawing, const CarProfile& car);

}  // namespace content::sprites
