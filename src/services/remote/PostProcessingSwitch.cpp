/*
 * Clears the pipeline's post-processing at start if the remote flag is on, and assigns the default
 * on destruction whether or not it was cleared.
 */
#include "services/remote/PostProcessingSwitch.h"

#include "services/remote/NV_RemoteConfigHelper.h"

namespace services {

void PostProcessingSwitch::OnStart() {
    if (rendererSettings && NV_RemoteConfigHelper::GetBool("newRaceMechanic", false))
        rendererSettings->postProcessing = nullptr;
}

void PostProcessingSwitch::OnDestroy() {
    if (rendererSettings) rendererSettings->postProcessing = defaultPostProcessing;
}

}  // namespace services
