/*
 * Feeds `rpm` to the selected engine emitter and switches it on or off with the sound setting,
 * doing nothing when there are no engines.
 */
#include "merge/road/EngineControl.h"

#include "core/DataManager.h"

namespace merge {

void EngineControl::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    isActive = core::CurrentSettings().isSoundActive;
}

void EngineControl::OnStart() {
    for (const Ref<EngineSoundEmitter>& emitter : engines) {
        emitter->masterVolume = masterVolume;
        // Every emitter is silenced first, so that `MuteEngine` below can enable the selected one
        // alone.
        emitter->SetEnabled(false);
    }
    MuteEngine(isActive);
}

void EngineControl::OnUpdate() {
    if (const auto emitter = Selected()) emitter->rpm = rpm;
}

void EngineControl::MuteEngine(bool on) {
    if (const auto emitter = Selected()) emitter->SetEnabled(on);
}

Ref<EngineSoundEmitter> EngineControl::Selected() const {
    return engines.empty() ? nullptr : At(engines, selectedEngineIndex);
}

}  // namespace merge
