#pragma once

#include <map>

#include "core/pools/ObjectPoolService.h"
#include "race/hud/RaceCrashParticlesView.h"

namespace race {

/// The crash sparks that one controller has borrowed from the scene's pool.
class CrashParticles {
public:
    void UsePoolOf(const core::ObjectPoolService& service);

    /// They move on with `carrier`.
    void Spawn(Vec3 position, Ref<SceneObject> carrier);
    void ReturnOlderThan(float seconds);

private:
    Ref<core::ObjectPoolBase<RaceCrashParticlesView>> _crashParticlesPool;
    std::map<Ref<RaceCrashParticlesView>, double> _particleSpawnTimesByParticles;
};

}  // namespace race
