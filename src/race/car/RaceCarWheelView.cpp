#include "race/car/RaceCarWheelView.h"

#include "engine/scene/SceneObject.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"

namespace race {

void RaceCarWheelView::OnLateUpdate() {
    const RaceCarConfig& config = *_car->config;
    // So much a frame, not a second: at the true rate the spokes would seem to stand still or turn backwards.
    _spinPivot->Rotate({_car->Velocity() * config.wheelsForwardSpinSpeed, 0, 0});
    if (!allowSideRotation) return;

    const float limit = std::abs(config.wheelsMaxTiltAmount);
    _tiltPivot->SetLocalRotation(
        Euler(0, 0, std::clamp(_carView->CurrentSpin() * config.wheelsTurnToTilt, -limit, limit)));
}

}  // namespace race
