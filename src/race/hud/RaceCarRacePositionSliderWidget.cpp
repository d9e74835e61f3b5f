#include "race/hud/RaceCarRacePositionSliderWidget.h"

#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {

void RaceCarRacePositionSliderWidget::OnUpdate() {
    _slider->SetValue(static_cast<float>(At(*RaceController::Cars, _carId)->NormalizedSplinePosition()));
}

}  // namespace race
