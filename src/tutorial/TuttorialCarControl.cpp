/*
 * Each upgrade raises a part's level, changes what the car shows for it and fires one shared
 * trigger.
 */
#include "tutorial/TuttorialCarControl.h"

#include "engine/tween/Tween.h"
#include "merge/garage/CarParts.h"

namespace tutorial {
namespace {

void ShowLevel(const std::vector<Ref<SceneObject>>& models, int level) {
    // With three models, level 5 gives min(5, 2), so the last one stays.
    merge::car_parts::ShowOnly(models, std::min(level, Count(models) - 1));
}

}  // namespace

void TuttorialCarControl::OnDestroy() {
    tween::KillAll();
}

void TuttorialCarControl::BodyUpgrade() {
    ++bodyLvlCounter;
    ShowLevel(bodyList, ++bodyLevel);
    anim->SetTrigger(kUpgradeTrigger);
}

void TuttorialCarControl::EngineUpgrade() {
    // The level is tested before it goes up, so the first upgrade sees 0.
    At(bodyList, 0)->Child(0).SetActive(engineLevel == 0);
    ++engineLevel;
    anim->SetTrigger(kUpgradeTrigger);
}

void TuttorialCarControl::TiersUpgrade() {
    ++tiersLevel;
    ++tiersLvlCounter;
    for (const Ref<SceneObject>& holder : tiersList) ShowLevel(holder->Children(), tiersLevel);
    anim->SetTrigger(kUpgradeTrigger);
}

}  // namespace tutorial
