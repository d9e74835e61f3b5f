#pragma once

#include "legacy/Prelude.h"

namespace legacy::GismosUtilities {

/// An arrow for one frame: a shaft and four head rays. As a gizmo it is all in `color`; else its shaft is white.
void DrawArrow(bool gizmos, Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 1,
               float arrowHeadAngle = 20);

}  // namespace legacy::GismosUtilities
