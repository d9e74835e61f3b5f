/*
 * Starts a 0.3-second move to the remembered home x plus the distance, in place of the move before
 * it.
 */
#include "merge/hud/Slide.h"

namespace merge {

void Slide::Away(SceneObject& control, float distance) {
    constexpr float kSeconds = 0.3f;
    // Taken only once: from a home of 100, Away by 300 aims at 400, and a Back begun halfway still
    // aims at 100.
    if (!_homeX) _homeX = control.LocalPosition().x;
    _move.Kill();
    _move = tween::LocalMove(control, tween::Axis::X, *_homeX + distance, kSeconds);
}

}  // namespace merge
