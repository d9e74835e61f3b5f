/*
 * Leaves its scene on creation once the tutorial has been played, stopping all tweens before the
 * load.
 */
#include "legacy/loading/LevelYonlendirme.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"

namespace legacy {

void LevelYonlendirme::OnCreate() {
    if (!core::CurrentLevel().isTuttorialPlayed) return;
    tween::KillAll();
    Scenes::Load(1);
}

}  // namespace legacy
