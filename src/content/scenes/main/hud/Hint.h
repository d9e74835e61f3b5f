#pragma once

#include "content/widgets/Widgets.h"

namespace content {

/// A hidden hint that lies over `control`: a hand, turned by `degrees`, that taps at `fingertip`.
SceneObject& AddHint(SceneObject& control, std::string name, const widgets::Box& fingertip, float degrees);

/// Makes `hint` dim the screen all around its control, whose corners have `radius`. Touches go through.
void AddSpotlight(SceneObject& hint, float radius, float darkness = 0.55f);

}  // namespace content
