#pragma once

#include "content/models/world/City.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace content {

/// A new sky material for a city: its gradient, clouds, skyline and light. It turns with "_Rotation".
std::shared_ptr<Material> CitySky(int city);

/// Gives the scene a city's sky, fog and light.
void ApplyCityAtmosphere(int city);

/// A child of `parent` with what drifts in a city's air. It is born in a box of `size`, and shows wherever the camera
/// is.
Ref<ParticleSystem> AddCityDrift(SceneObject& parent, int city, Vec3 size);

}  // namespace content
