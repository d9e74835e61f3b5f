/*
 * Plays one particle system at the race moments that the flags pick. The flags are read when an
 * event arrives, so a change after OnCreate still counts. With _specificCountdown at 0 the
 * countdown plays it only at count 0, with kAnyNumber at each count.
 */
#include "race/hud/RaceVfxView.h"

#include "race/flow/RaceController.h"

namespace race {

void RaceVfxView::OnCreate() {
    RaceController::OnCountdown.Add(this, [this](int count) {
        PlayIf(_playOnCountdown && (_specificCountdown == kAnyNumber || _specificCountdown == count));
    });
    RaceController::OnStarted.Add(this, [this] { PlayIf(_playOnRaceStart); });
    RaceController::OnFinished.Add(this, [this] { PlayIf(_playOnRaceFinished); });
    RaceController::OnCarCrossedFinishLine.Add(this, [this](RaceCarController& car, int /*place*/) {
        PlayIf(RaceController::IsPlayer(car) ? _playOnPlayerCrossedFinishLine : _playOnNpcCrossedFinishLine);
    });
}

void RaceVfxView::PlayIf(bool condition) {
    if (condition) _particleSystem->Play();
}

}  // namespace race
