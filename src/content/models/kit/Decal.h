#pragma once

#include "content/models/kit/Outline.h"
#include "content/models/kit/Shape.h"

namespace content {

/// Where a decal is thrown from, which also says how its outline is read.
enum class Facing {
    Front,  ///< from +z; the outline is (x, y)
    Back,   ///< from -z; (x, y)
    Right,  ///< from +x; (z, y)
    Top,    ///< from +y; (x, z)
};

/// The piece of `target`'s skin that `outline` covers, lifted off it by `lift` and shaded as it is. It lands on every
/// face that is turned that way, also on one hidden behind another.
Shape Decal(const Shape& target, Facing facing, const Outline& outline, float lift = 0.01f);

}  // namespace content
