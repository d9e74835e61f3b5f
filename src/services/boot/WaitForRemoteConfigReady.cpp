/*
 * Registers on creation for the one-time ready signal, then loads the demonstration scene by its
 * name.
 */
#include "services/boot/WaitForRemoteConfigReady.h"

#include "engine/scene/Scenes.h"
#include "services/remote/NV_RemoteConfigHelper.h"

namespace services {

void WaitForRemoteConfigReady::OnCreate() {
    NV_RemoteConfigHelper::OnRemoteReady.Add(this, [] { Scenes::Load("NV_RemoteConfig_DemoMainScene"); });
}

}  // namespace services
