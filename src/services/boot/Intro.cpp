#include "services/boot/Intro.h"

#include "core/DataManager.h"
#include "core/LevelManager.h"
#include "services/remote/NV_RemoteConfigHelper.h"

namespace services {

void Intro::OnCreate() {
    NV_RemoteConfigHelper::OnRemoteReady.Add(this, &Intro::Load);
}

void Intro::Load() {
    core::LevelManager::Instance->LoadScene(core::CurrentLevel().isTuttorialPlayed ? kGameScene : kTutorialScene);
}

}  // namespace services
