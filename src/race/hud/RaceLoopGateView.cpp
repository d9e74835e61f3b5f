/*
 * Picks the start or the finish model each frame from the laps the player has left.
 */
#include "race/hud/RaceLoopGateView.h"

#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace race {

void RaceLoopGateView::OnUpdate() {
    if (!RaceController::Instance()) return;
    // With 3 laps and a progress of 2.6, 0.4 is left and the finish shows.
    const double lapsLeft = TrackController::CurrentTrackData->lapCount - RaceController::CarPlayer()->Progress();
    const bool isFinish = lapsLeft < 0.5;
    start->SetActive(!isFinish);
    finish->SetActive(isFinish);
}

}  // namespace race
