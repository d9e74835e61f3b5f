/*
 * Subscribes on creation because the ready signal comes once; an Intro created after it would
 * never load a scene.
 */
#include "services/boot/Intro.h"

#include "core/LevelManager.h"
#include "services/remote/NV_RemoteConfigHelper.h"

namespace services {

void Intro::OnCreate() {
    NV_RemoteConfigHelper::OnRemoteReady.Add(this, &Intro::Load);
}

void Intro::Load() {
    _dm = core::DataManager::Instance();
    core::LevelManager::Instance->LoadScene(_dm->level.isTuttorialPlayed ? kGameScene : kTutorialScene);
}

}  // namespace services
