/*
 * Fires the animator's trigger at 3 alone, so later counts do not set it again.
 */
#include "race/hud/RaceCountdownView.h"

#include "race/flow/RaceController.h"

namespace race {

void RaceCountdownView::OnCreate() {
    RaceController::OnCountdown.Add(this, [this](int count) {
        if (count == 3) _countdownAnimator->SetTrigger("Start");
    });
}

}  // namespace race
