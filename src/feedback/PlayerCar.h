#pragma once

#include "feedback/Prelude.h"
#include "race/flow/RaceController.h"
#include "race/hazards/BoosterEffect.h"

namespace feedback {

/// Only during a race.
inline bool IsPlayer(Ref<race::RaceCarController> car) {
    return race::RaceController::IsPlayer(*car);
}

/// Whether the player should hear and feel this booster.
inline bool IsNoticedByPlayer(const race::BoosterEffect& effect) {
    return IsPlayer(effect.affectedCar) && effect.config->applyEffects;
}

}  // namespace feedback
