#pragma once

#include "engine/render/Effect.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Particles.h"
#include "engine/scene/Event.h"

namespace engine {

/// Emits, moves and draws particles. `Play`, `Stop` and `Clear` also reach the systems below its object. Hiding it
/// stops and clears it. Under a screen canvas it is drawn with the UI, in hierarchy order.
class ParticleSystem final : public Effect {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    /// May be changed at any time, but for `sprite` and `blend`.
    ParticleSettings settings;
    /// When set, each particle ends its life there.
    Ref<SceneObject> attractor;
    /// A particle has reached the attractor.
    Event<> onAttracted;

    /// Starts a run; a loop that is playing just goes on. Does nothing on a hidden object.
    void Play();
    /// Emits no more; the particles live out their lives.
    void Stop();
    void Clear();
    /// Adds particles now, playing or not.
    void Emit(int count);

    /// From `Play` until `Stop`, or until the run is over and its last particle has died.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return _particles.Size(); }

    /// The material's "_BaseMap".
    const SpritePtr& GetSprite() const { return SharedMaterial()->GetTexture(shader::kBaseMap); }
    void SetSprite(SpritePtr sprite) { OwnMaterial()->SetTexture(shader::kBaseMap, std::move(sprite)); }

    /// The particles as `view` sees them, in world space. The default view suits a screen canvas.
    std::vector<ParticleQuad> Quads(const View& view = {}) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CopyTo(SceneObject& copy) const override;
    bool Advance(float seconds) override;

    bool CanRun() const;
    void Start();
    void Simulate(float seconds);
    void EmitDue(float seconds);
    int BurstsDue(float from, float to) const;
    bool IsRunOver() const { return !settings.loop && _time > settings.duration; }

    Particles _particles;
    bool _isPlaying = false;
    /// Since the run began; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rates have earned so far.
    float _owed = 0;
    /// Where the object was a frame ago; empty at the start of a run.
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
