#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/View.h"

namespace engine {

class SceneObject;

struct ParticleQuad {
    /// The picture's bottom left, top left, top right and bottom right.
    std::array<Vec3, 4> corners;
    Color color;
};

/// The live particles of one `ParticleSystem`, which decides when they are born.
class Particles {
public:
    Particles(const ParticleSettings& settings, int seed) : _settings(settings), _random(seed) {}

    int Size() const { return static_cast<int>(_all.size()); }
    void Clear() { _all.clear(); }

    /// The births are spread over the last `seconds`, in which the emitter has `moved`, so that a stream has no clumps.
    void Emit(int count, const SceneObject& emitter, float seconds = 0, Vec3 moved = {});
    /// Returns how many have died.
    int Advance(float seconds, const SceneObject& emitter, const SceneObject* attractor);

    Bounds WorldBounds(const SceneObject& emitter) const;
    std::vector<ParticleQuad> Quads(const SceneObject& emitter, const View& view) const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// Keeps its sway and its tumble out of step with the others'.
        float phase = 0;
    };

    /// Half of a quad's width and half of its height.
    struct Axes {
        Vec3 across;
        Vec3 along;
    };

    bool IsLocal() const { return _settings.space == ParticleSpace::Local; }
    float Draw(Between range) { return _random.Range(range.min, range.max); }
    Particle NewParticle();
    void Attract(Particle& particle, Vec3 target, float seconds) const;
    Axes QuadAxes(const Particle& particle, float size, Vec3 velocity, Vec3 sightLine, const View& view) const;

    const ParticleSettings& _settings;
    RandomStream _random;
    std::vector<Particle> _all;
};

}  // namespace engine
