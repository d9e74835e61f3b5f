/*
 * Plays only when the location sent with OnUsed equals its own, so uses on other offers leave it
 * still.
 */
#include "services/skipits/SkipItsSpentParticle.h"

#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsSpentParticle::OnCreate() {
    SkipItsController::OnUsed.Add(this, [this](const std::string& rvLocation) {
        if (rvLocation == _rvLocation) Play();
    });
}

void SkipItsSpentParticle::Play() {
    _animatorCached->SetTrigger("Spent");
}

}  // namespace services
