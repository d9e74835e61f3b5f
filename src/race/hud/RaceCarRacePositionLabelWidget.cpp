/*
 * Updates the label when the race reports a new position for the car it is tied to.
 */
#include "race/hud/RaceCarRacePositionLabelWidget.h"

#include "core/text/UserInterfaceUtilities.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {

void RaceCarRacePositionLabelWidget::OnCreate() {
    RaceController::OnCarRacePositionChanged.Add(this, &RaceCarRacePositionLabelWidget::ShowPosition);
}

void RaceCarRacePositionLabelWidget::ShowPosition(RaceCarController& car, int position) {
    // The car is looked up at each event, so _carId must be a valid index by then.
    if (&car == At(*RaceController::Cars, _carId).Get())
        _label->SetText(core::UserInterfaceUtilities::GetPositionString(position));
}

}  // namespace race
