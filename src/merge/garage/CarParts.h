#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "merge/Prelude.h"

namespace engine {
class ParticleSystem;
}

// A car model holds every look as a hidden object. These choose among them.
namespace merge::car_parts {

using Objects = std::vector<Ref<SceneObject>>;

/// Hides every object but the one at `index`.
void ShowOnly(const Objects& objects, int index);

/// Shows only child `level` of each tyre anchor.
void ShowTyres(const Objects& anchors, int level);

/// Gives the material to the first renderer in a body.
void Paint(const SceneObject& body, MaterialPtr material);

/// Puts a copy of `effect` on each of a body's exhaust pipes, and returns the copies.
Objects AttachToExhausts(const SceneObject& body, const Template<ParticleSystem>& effect);

}  // namespace merge::car_parts
