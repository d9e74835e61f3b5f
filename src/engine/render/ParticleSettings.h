#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"

namespace engine {

/// A value that each particle draws for itself: `2`, or `{1, 3}`.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

/// Where particles are born and which way they leave, in the object's own space.
struct EmitterShape {
    enum Kind {
        Cone,    ///< from a disc of `radius`, within `angle` of `direction`
        Box,     ///< from inside a box the size of `scale`, within `angle` of `direction`
        Sphere,  ///< from inside `radius`, outwards
        Circle,  ///< from inside `radius`, outwards in x and y: the one for screens
        Ring,    ///< from a level ring of `radius`, outwards and up to `angle` upwards
    };

    Kind kind = Cone;
    float radius = 0;
    float angle = 0;
    Vec3 direction = kUp;
    Vec3 scale{1, 1, 1};
};

struct ParticleBurst {
    int count = 0;
    float time = 0;  ///< seconds into each run
};

enum class ParticleSpace {
    World,  ///< particles stay behind when the object moves
    Local,  ///< they move with it
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< the picture's top points the way the particle moves
    Ground,    ///< lying level
};

/// All about a particle effect. Lengths are in the object's units, which are pixels on a screen canvas; times are
/// seconds of game time and angles are degrees.
///
///     object.Add<ParticleSystem>(ParticleSettings{.sprite = spark, .blend = BlendMode::Additive, .bursts = {{20}},
///         .shape = {EmitterShape::Sphere}, .lifetime = {0.3f, 0.6f}, .speed = {4, 9}, .size = 0.3f, .color = gold});
struct ParticleSettings {
    // The material, made once from these two. With no sprite, particles are plain squares.
    SpritePtr sprite;
    BlendMode blend = BlendMode::Alpha;

    // Emission
    bool playOnEnable = false;
    bool loop = false;
    /// Starts as if it had been playing for a lifetime already.
    bool prewarm = false;
    float delay = 0;
    /// The length of one run.
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    /// Particles for each unit that the object moves.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 400;
    EmitterShape shape;
    ParticleSpace space = ParticleSpace::World;

    // At birth
    Between lifetime = 1;
    Between speed = 0;
    Between size = 1;
    Between rotation = 0;
    /// Degrees a second.
    Between spin = 0;
    /// Each particle takes a random colour of it.
    Gradient color;

    // Through life
    /// A steady drift on top of a particle's own speed, along the axes of its `space`.
    Vec3 velocity;
    /// Acceleration towards the world's -y.
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// The speed of a side-to-side sway, as of snow or petals.
    float flutter = 0;
    /// Multiply the colour and the size, over a life of 0..1.
    Gradient colorOverLife;
    Curve sizeOverLife{{0, 1}};
    /// The share of its life that a particle flies freely before `ParticleSystem::attractor` draws it in.
    float attractAfter = 0.3f;

    // Drawing
    ParticleFacing facing = ParticleFacing::Camera;
    /// Height over width.
    float aspect = 1;
    /// Facing `Velocity`, a particle is longer by the way it goes in this many seconds.
    float stretch = 0;
    /// Turns over this many times a second, as confetti does.
    float tumble = 0;
    /// For weather: above 0, the particles repeat through space, and those in a cube of this size before the camera are
    /// drawn. A few hundred then fill a whole track.
    float wrap = 0;
};

}  // namespace engine
