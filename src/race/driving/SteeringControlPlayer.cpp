#include "race/driving/SteeringControlPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "race/driving/SteeringConfig.h"

namespace race {

void SteeringControlPlayer::Tick() {
    if (Input::IsPointerHeld()) {
        Accelerate();
        _dragEndTimer = _config->touchEndDelay;
        FollowDrag();
        return;
    }
    _finger.reset();
    _dragEndTimer -= Time::Delta();
    if (_dragEndTimer <= 0) Break();
}

/// A press only marks where the drag begins, and so does a second finger that takes over from the first.
void SteeringControlPlayer::FollowDrag() {
    const int finger = Input::Touches().front().finger;
    const float x = Input::PointerPosition().x;
    if (_finger == finger && !Input::WasPointerPressed()) Turn((x - _previousHorizontalTouchPosition) / kScreenWidth);
    _finger = finger;
    _previousHorizontalTouchPosition = x;
}

}  // namespace race
