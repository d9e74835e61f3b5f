/*
 * Fires an impulse of strength `shakeForce`, since the random vector is normalised before it is
 * scaled; the source is fetched from the same object at the start, so shakes must come later.
 */
#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/camera/ImpulseSource.h"
#include "legacy/Prelude.h"

namespace legacy {

/// Jolts the view in a random direction.
class SimpleCameraControlTest : public core::MonoSingleton<SimpleCameraControlTest> {
public:
    float shakeForce = 1;
    Ref<ImpulseSource> impulseSource;

    void CameraShake() { impulseSource->GenerateImpulse(Normalized(Random::InsideUnitSphere()) * shakeForce); }

private:
    void OnStart() override { impulseSource = Object().Get<ImpulseSource>(); }
};

}  // namespace legacy
