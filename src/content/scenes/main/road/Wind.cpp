/*
 * Builds a looping particle system whose streaks start throughout a wide box and fly backwards,
 * stretched along their path.
 */
#include "content/scenes/main/road/Wind.h"

namespace content {

// At 36 to 46 units a second for 0.6 s, a streak covers about 22 to 28 units. With 12 a second,
// about seven are in the air at a time.
Ref<ParticleSystem> AddWind(SceneObject& parent, Vec3 position) {
    return parent.AddChild("Wind", position)
        .Add<ParticleSystem>(ParticleSettings{
            .sprite = Sprite::Load("particles/streak"),
            .playOnEnable = true,
            .loop = true,
            .rate = 12,
            .shape = {.kind = EmitterShape::Box, .direction = -kForward, .scale = {11, 3.6f, 6}},
            .space = ParticleSpace::Local,
            .lifetime = 0.6f,
            .speed = {36, 46},
            .size = {0.1f, 0.16f},
            .color = kWhite.WithAlpha(0.55f),
            .colorOverLife = Gradient::Fade(0.3f, 0.7f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.07f,
        });
}

}  // namespace content
