#pragma once

#include "content/models/world/City.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace content {

/// A new sky material for a city: its gradient, clouds and skyline. It turns with "_Rotation".
std::shared_ptr<Material> CitySky(int city);

/// Gives the scene a city's sun and shade.
void ApplyCityLight(int city);

/// Gives the scene a city's sky, fog and light.
void ApplyCityAtmosphere(int city);

/// A child of `parent` that fills a box of `size`, standing on it, with what drifts in a city's air.
Ref<ParticleSystem> AddCityDrift(SceneObject& parent, int city, Vec3 size);

}  // namespace content
