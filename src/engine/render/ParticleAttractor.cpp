/*
 * Points a particle system's `attractor` at this object while the component is enabled.
 */
#include "engine/render/ParticleAttractor.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleAttractor::OnEnable() {
    if (particleSystem) particleSystem->attractor = Object();
}

void ParticleAttractor::OnDisable() {
    // Leaves the system alone if another object has since taken over.
    if (particleSystem && particleSystem->attractor.Get() == &Object()) particleSystem->attractor = nullptr;
}

}  // namespace engine
