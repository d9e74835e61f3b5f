#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "merge/Prelude.h"

namespace merge {

/// Slides a control sideways out of the way and back. Both ends are measured from where the control stood at first, so
/// a slide may be cut short by the next one.
class Slide {
public:
    void Away(SceneObject& control, float distance);
    void Back(SceneObject& control) { Away(control, 0); }

private:
    std::optional<float> _homeX;
    tween::Tween _move;
};

}  // namespace merge
