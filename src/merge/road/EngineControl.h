#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/audio/EngineSoundEmitter.h"
#include "merge/Prelude.h"

namespace merge {

/// The sound of the player's engine on the main screen.
class EngineControl : public core::MonoSingleton<EngineControl> {
public:
    /// The sound setting as it was when this was created.
    bool isActive = true;
    float masterVolume = 1;
    int selectedEngineIndex = 0;
    std::vector<Ref<EngineSoundEmitter>> engines;
    float rpm = 0;

    /// Takes the sound setting: the engine is heard when `on` is true.
    void MuteEngine(bool on);

protected:
    void RegisterInstance() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Empty in a scene with no car, where the settings can still reach this.
    Ref<EngineSoundEmitter> Selected() const;
};

}  // namespace merge
