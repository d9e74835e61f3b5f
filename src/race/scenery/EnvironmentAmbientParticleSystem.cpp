/*
 * Widens each listed particle system's shape to the track plus the offset on both sides and keeps
 * its height: a width of 300 with an offset of 500 gives 1300.
 */
#include "race/scenery/EnvironmentAmbientParticleSystem.h"

#include "engine/render/ParticleSystem.h"

namespace race {

void EnvironmentAmbientParticleSystem::Initialize(Vec3 trackSize, float additionalOffset) {
    for (const Ref<ParticleSystem>& particles : _trackSizeDependentParticleSystems) {
        Vec3& scale = particles->settings.shape.scale;
        const float oldExtent = glm::length(scale);
        scale = {trackSize.x + 2 * additionalOffset, scale.y, trackSize.z + 2 * additionalOffset};
        if (oldExtent > 0) particles->settings.rate += glm::length(scale) / oldExtent;
    }
}

}  // namespace race
