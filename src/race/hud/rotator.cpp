/*
 * Starts an endless, even spin for each part when enabled, and kills those spins when disabled so
 * that they don't pile up.
 */
#include "race/hud/rotator.h"

namespace race {

void rotator::OnEnable() {
    for (const Ref<SceneObject>& part : pervaneler)
        _spins.push_back(tween::RotateBy(part, rot, hiz).Ease(Ease::Linear).Loops(tween::kForever));
}

void rotator::OnDisable() {
    for (const tween::Tween& spin : std::exchange(_spins, {})) spin.Kill();
}

}  // namespace race
