#pragma once

#include "engine/render/ParticleSystem.h"
#include "race/Prelude.h"

namespace race {

/// Plays particles at chosen moments of the race.
class RaceVfxView : public Component {
public:
    static constexpr int kAnyNumber = -1;

    /// At first, the one on this object.
    Ref<ParticleSystem> _particleSystem;
    bool _playOnCountdown = false;
    int _specificCountdown = kAnyNumber;
    bool _playOnRaceStart = false;
    /// When the first car finishes.
    bool _playOnRaceFinished = false;
    bool _playOnNpcCrossedFinishLine = false;
    bool _playOnPlayerCrossedFinishLine = false;

private:
    void OnAdded() override { _particleSystem = Object().Get<ParticleSystem>(); }
    void OnCreate() override;

    void PlayIf(bool condition);
};

}  // namespace race
