/*
 * Toggles the panel when the second of exactly two touches ends a swipe that is long and fast
 * enough. That touch's beginning stores the pointer's position and the time, which WasSwipe
 * compares with those at its end.
 */
#include "debug/statistics/StatisticsToolCanvasActivator.h"

#include "engine/input/Input.h"

namespace debug {

void StatisticsToolCanvasActivator::OnUpdate() {
    if (!config->isActive || Input::TouchCount() != 2) return;

    const TouchPhase second = Input::Touches()[1].phase;
    if (second == TouchPhase::Began) {
        _inputStartPosition = Input::PointerPosition();
        _inputStartTime = Time::Now();
    } else if (second == TouchPhase::Ended && WasSwipe()) {
        panel->SetActive(!panel->IsActiveSelf());
    }
}

bool StatisticsToolCanvasActivator::WasSwipe() const {
    const float distance = std::abs(Input::PointerPosition().x - _inputStartPosition.x) / kScreenWidth;
    // In game time, so only the distance counts while the game is paused.
    const double seconds = Time::Now() - _inputStartTime;
    // Multiplying by the time avoids a division by zero seconds. With a minimum distance of 0.3
    // and speed of 1, a swipe of 0.4 passes in 0.3 seconds but not in 0.5.
    return distance >= config->minDistanceToActivateInScreenSpace &&
           distance >= config->minSpeedToActivateInScreenSpace * seconds;
}

}  // namespace debug
