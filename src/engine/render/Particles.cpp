/*
 * Holds the living particles and handles their birth, motion, bounds and quads. `Emit` draws
 * random values for each newcomer, and `Advance` moves them all and removes the dead. World-space
 * particles are converted to world units at birth, while local ones stay in the emitter's units
 * until `WorldBounds` or `Quads` transforms them. Both `Emit` and `Advance` drop a particle whose
 * age has reached its lifetime, which lets `Quads` divide by the lifetime.
 */
#include "engine/render/Particles.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kFlutterRate = 2.5f;
/// Far more than any scene measures.
constexpr float kEverywhere = 1e7f;
/// Weather fades out over this share of its cube, at the far side and at the camera.
constexpr float kWrapFade = 0.12f;

struct Birth {
    Vec3 position;
    Vec3 direction;
};

Birth DrawBirth(const EmitterShape& shape, RandomStream& random) {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outwards{std::cos(turn), 0, std::sin(turn)};
    // The square root spreads points evenly over a disc; a plain random value would crowd them at
    // the centre.
    const float depth = std::sqrt(random.Value());
    // Shares `depth` with the position, so in a cone the particles at the centre fly straight and
    // those at the rim lean by the full `angle`. At 30 degrees, a depth of 0.5 leans 15.
    const float tilt = shape.angle * kDegToRad * depth;
    const Quat aim = FromToRotation(kUp, shape.direction);
    const Vec3 inCone = aim * (kUp * std::cos(tilt) + outwards * std::sin(tilt));

    switch (shape.kind) {
        case EmitterShape::Box: return {Vec3{random.Value(), random.Value(), random.Value()} - 0.5f, inCone};
        case EmitterShape::Sphere: {
            const Vec3 inside = random.InsideUnitSphere();
            return {inside * shape.radius, Normalized(inside)};
        }
        case EmitterShape::Circle: {
            const Vec3 flat{outwards.x, outwards.z, 0};
            return {flat * shape.radius * depth, flat};
        }
        case EmitterShape::Ring: return {outwards * shape.radius, outwards * std::cos(tilt) + kUp * std::sin(tilt)};
        default: return {aim * outwards * shape.radius * depth, inCone};
    }
}

/// One factor for sizes. It leaves out z, which a UI object may not scale.
float SizeScale(const SceneObject& emitter) {
    const Vec3 scale = glm::abs(emitter.WorldScale());
    return (scale.x + scale.y) / 2;
}

/// Moves a point by whole cubes into the one before the camera, and returns how much of it shows there.
float WrapIntoView(Vec3& point, float cube, const View& view) {
    const Vec3 center = view.position + view.forward * (cube / 2);
    // With a cube of 10 centred at 5, a point at 12 gives fract(1.2) - 0.5 = -0.3 and lands at 2,
    // one whole cube away.
    const Vec3 inCube = glm::fract((point - center) / cube + 0.5f) - 0.5f;
    point = center + inCube * cube;
    const Vec3 margin = 0.5f - glm::abs(inCube);
    // Fading towards the faces hides the jump of a particle that leaves one side and reappears at
    // the other.
    return Clamp01(std::min({margin.x, margin.y, margin.z, view.Depth(point) / cube}) / kWrapFade);
}

}  // namespace

Particles::Particle Particles::NewParticle() {
    const Birth birth = DrawBirth(_settings.shape, _random);
    // Braces evaluate in order, so the order of these fields decides which random number each one
    // gets.
    return {.position = birth.position * _settings.shape.scale,
            .velocity = birth.direction * Draw(_settings.speed),
            .color = _settings.color.Evaluate(_random.Value()),
            .lifetime = Draw(_settings.lifetime),
            .size = Draw(_settings.size),
            .rotation = Draw(_settings.rotation),
            .spin = Draw(_settings.spin),
            .phase = _random.Range(0.0f, 2 * kPi)};
}

void Particles::Emit(int count, const SceneObject& emitter, float seconds, Vec3 moved) {
    // Negative if `maxParticles` was lowered below the present number; the loop then adds none.
    count = std::min(count, _settings.maxParticles - Size());
    for (int i = 0; i < count; ++i) {
        Particle particle = NewParticle();
        // Spreads the births over the frame: of 4, the first is 0.75 of the frame old and the last
        // is 0. In world space each is set back along the emitter's path, and then flown forward
        // by its age, so a fast emitter leaves an even trail and not clumps.
        const float earliness = 1 - static_cast<float>(i + 1) / static_cast<float>(count);
        if (!IsLocal()) {
            particle.position = emitter.TransformPoint(particle.position) - moved * earliness;
            particle.velocity = emitter.LocalToWorld() * Vec4(particle.velocity, 0);
            particle.size *= SizeScale(emitter);
        }
        particle.age = seconds * earliness;
        particle.position += (particle.velocity + _settings.velocity) * particle.age;
        if (particle.age < particle.lifetime) _all.push_back(particle);
    }
}

int Particles::Advance(float seconds, const SceneObject& emitter, const SceneObject* attractor) {
    if (_all.empty()) return 0;
    // Gravity points down in the world, so for local particles the direction is turned into the
    // emitter's space.
    const Vec3 down = IsLocal() ? glm::conjugate(emitter.Rotation()) * -kUp : -kUp;
    const Vec3 fall = down * (_settings.gravity * seconds);
    // Exponential, so this loss does not depend on the frame rate: a drag of 1 leaves 37% after a
    // second, in however many steps.
    const float kept = std::exp(-_settings.drag * seconds);
    Vec3 target = attractor ? attractor->Position() : Vec3();
    if (attractor && IsLocal()) target = emitter.InverseTransformPoint(target);

    for (Particle& particle : _all) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += (particle.velocity + _settings.velocity) * seconds;
        if (_settings.flutter != 0) {
            const float sway = particle.phase + particle.age * kFlutterRate;
            particle.position += Vec3{std::sin(sway), 0, std::cos(sway)} * (_settings.flutter * seconds);
        }
        // Must come before the age is raised, as `Attract` measures the step from the old age.
        if (attractor) Attract(particle, target, seconds);
        particle.age += seconds;
    }
    return static_cast<int>(std::erase_if(_all, [](const Particle& each) { return each.age >= each.lifetime; }));
}

// The way that is left shrinks as 1 - t², so the particle gathers speed and arrives as it dies.
void Particles::Attract(Particle& particle, Vec3 target, float seconds) const {
    const auto wayLeft = [&](float age) {
        const float t = InverseLerp(_settings.attractAfter, 1, age / particle.lifetime);
        return 1 - t * t;
    };
    const float before = wayLeft(particle.age);
    // The position already holds the earlier steps, so only the ratio is applied: from t = 0.5 to
    // 0.75 the way left falls from 0.75 to 0.4375, and 0.58 of it is kept. With no way left the
    // particle is put on the target, without a division by zero.
    const float kept = before > 0 ? wayLeft(particle.age + seconds) / before : 0;
    particle.position = Lerp(target, particle.position, kept);
    particle.velocity *= kept;
}

Bounds Particles::WorldBounds(const SceneObject& emitter) const {
    if (_all.empty()) return {};
    if (_settings.wrap > 0) return {Vec3(-kEverywhere), Vec3(kEverywhere)};

    float growth = 0;
    for (const Curve::Key& key : _settings.sizeOverLife.Keys()) growth = std::max(growth, key.value);
    growth *= std::max(_settings.aspect, 1.0f);
    Bounds bounds;
    for (const Particle& particle : _all) {
        const float streak = glm::length(particle.velocity + _settings.velocity) * _settings.stretch;
        // Padded by the full size, not half: a square of size 1 has its corners 0.71 from its
        // centre, so it fits at any rotation.
        bounds.Add(particle.position, particle.size * growth + streak);
    }
    return IsLocal() ? bounds.Transformed(emitter.LocalToWorld()) : bounds;
}

std::vector<ParticleQuad> Particles::Quads(const SceneObject& emitter, const View& view) const {
    const Mat4 toWorld = IsLocal() ? emitter.LocalToWorld() : Mat4(1);
    const float scale = IsLocal() ? SizeScale(emitter) : 1;

    std::vector<ParticleQuad> quads;
    quads.reserve(_all.size());
    for (const Particle& particle : _all) {
        const float life = particle.age / particle.lifetime;
        Vec3 center = toWorld * Vec4(particle.position, 1);
        Color color = particle.color * _settings.colorOverLife.Evaluate(life);
        // Also moves `center`, so it must run before the sight line is taken.
        if (_settings.wrap > 0) color.a *= WrapIntoView(center, _settings.wrap, view);
        if (color.a <= 0) continue;

        const float size = particle.size * scale * _settings.sizeOverLife.Evaluate(life);
        const Vec3 velocity = toWorld * Vec4(particle.velocity + _settings.velocity, 0);
        const auto [across, along] = QuadAxes(particle, size, velocity, view.SightLine(center), view);
        quads.push_back(
            {{center - across - along, center - across + along, center + across + along, center + across - along},
             color});
    }
    return quads;
}

Particles::Axes Particles::QuadAxes(const Particle& particle, float size, Vec3 velocity, Vec3 sightLine,
                                    const View& view) const {
    // Tumbling narrows the picture to nothing and then makes the width negative, which mirrors it
    // as if seen from behind.
    const float width =
        size * std::cos(_settings.tumble != 0 ? particle.phase + particle.age * _settings.tumble * kPi : 0);
    const float height = size * _settings.aspect;

    if (_settings.facing == ParticleFacing::Velocity) {
        const Vec3 across = Normalized(glm::cross(velocity, sightLine));
        // The streak shortens as it points at the viewer, but the picture itself always faces them.
        const Vec3 along = glm::cross(sightLine, across) * height + velocity * _settings.stretch;
        // `across` is zero when the particle stands still or flies straight along the line of
        // sight. It then falls through to facing the camera.
        if (across != Vec3()) return {across * (width / 2), along / 2.0f};
    }
    const bool isLevel = _settings.facing == ParticleFacing::Ground;
    const Vec3 right = isLevel ? kRight : view.right;
    const Vec3 up = isLevel ? kForward : view.up;
    const float angle = (particle.rotation + particle.spin * particle.age) * kDegToRad;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // Halved because `Quads` adds these to the centre and subtracts them from it.
    return {(right * cos + up * sin) * (width / 2), (up * cos - right * sin) * (height / 2)};
}

}  // namespace engine
