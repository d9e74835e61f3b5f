#pragma once

#include <memory>

#include "content/models/world/Furniture.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
}  // namespace engine

// The track furniture that moves or shines.
namespace content::furniture {

/// A speed pad's arrows run forwards, a slow pad's backwards and a side pad's towards +x.
enum class Pad { Speed, Slow, Side };

/// A new material for a pad's arrows, which scroll with the offset of "_EmissionMap_ST".
std::shared_ptr<Material> PadArrowMaterial(Pad pad);

/// Gives `parent` the look of a pad of `kPadSize`, and returns the renderer of its arrows.
Ref<MeshRenderer> AddPad(SceneObject& parent, Pad pad);

/// The finish tape, with a material of its own that follows "_Shape2ColorWeight" and "_Alpha".
Ref<MeshRenderer> AddFinishRibbon(SceneObject& parent);

/// The confetti that the tape bursts into. It waits to be played.
Ref<ParticleSystem> AddRibbonBurst(SceneObject& parent);

/// Fountains on both sides of the road and shells above it, for `parent` at the foot of a gantry. They wait to be
/// played.
Ref<ParticleSystem> AddFireworks(SceneObject& parent);

}  // namespace content::furniture
