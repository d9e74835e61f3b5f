#include "race/hazards/CrashParticles.h"

namespace race {

void CrashParticles::UsePoolOf(const core::ObjectPoolService& service) {
    _crashParticlesPool = service.GetPool<RaceCrashParticlesView>();
}

void CrashParticles::Spawn(Vec3 position, Ref<SceneObject> carrier) {
    // Placed before they are shown, since that is when they burst.
    const auto sparks = _crashParticlesPool->Spawn([&](Ref<RaceCrashParticlesView> view) {
        view->transformCached->SetPosition(position);
        view->transformCached->SetParent(carrier);
    });
    _particleSpawnTimesByParticles[sparks] = Time::Now();
}

void CrashParticles::ReturnOlderThan(float seconds) {
    std::erase_if(_particleSpawnTimesByParticles, [&](const auto& entry) {
        const auto& [sparks, spawnTime] = entry;
        if (Time::Now() - spawnTime < seconds) return false;
        // They may have been destroyed with their carrier.
        if (sparks) _crashParticlesPool->Despawn(sparks);
        return true;
    });
}

}  // namespace race
