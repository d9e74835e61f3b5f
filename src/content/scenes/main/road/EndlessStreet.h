#pragma once

#include <vector>

#include "content/Prelude.h"

namespace content {

/// Adds the five cities' streets, which slide past the origin, and their `EnvironmentManager`. A city's meshes are
/// only built once it is shown. Returns what holds everything that stands on the ground or drifts above it.
std::vector<Ref<SceneObject>> AddEndlessStreet(SceneObject& parent);

}  // namespace content
