#include "race/hud/RaceCarRacePositionSliderWidget.h"

#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace race {

void RaceCarRacePositionSliderWidget::OnUpdate() {
    const RaceCarController& car = *At(*RaceController::Cars, _carId);
    const TrackConfig& track = **TrackController::CurrentTrackData;
    const auto progress = static_cast<float>(car.Progress());
    // A loop's grid stands before the line, so its first real lap begins at 1.
    _slider->SetValue(track.isLoop ? InverseLerp(1.0f, static_cast<float>(track.lapCount), progress) : progress);
}

}  // namespace race
