/*
 * Runs the clock of a particle effect and leaves the particles themselves to `_particles`. `Start`
 * resets the clock and wakes the effect. Each `Advance` then moves the living particles and emits
 * what the rates and bursts have earned, until the run is over and the last particle is gone.
 * `Submit` turns the particles into quads for the draw list, except under a screen canvas.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestLoop = 0.01f;
// In the order of the corners from `Quads`: bottom left, top left, top right, bottom right.
constexpr Vec2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// Gives each system its own random numbers, the same in every run.
ClassWide<int> systemsMade;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : Effect(initial.sprite, initial.blend), settings(std::move(initial)), _particles(settings, ++*systemsMade) {}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->_isPlaying = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->_particles.Clear();
}

void ParticleSystem::Emit(int count) {
    if (!CanRun()) return;
    _particles.Emit(count, Object());
    // Without this, particles emitted while nothing is playing would not move or die.
    Wake();
}

bool ParticleSystem::CanRun() const {
    return IsEnabled() && Object().IsActiveInHierarchy();
}

void ParticleSystem::Start() {
    if (!CanRun() || (_isPlaying && settings.loop)) return;
    _isPlaying = true;
    _time = -settings.delay;
    _owed = 0;
    // Empty marks the first frame of a run: no distance is counted yet, and prewarming is due.
    _lastPosition.reset();
    Wake();
}

bool ParticleSystem::Advance(float seconds) {
    // Not in `Start`, since an effect is often placed and sized just after it is played.
    if (_isPlaying && settings.prewarm && !_lastPosition)
        for (float warmed = 0; warmed < settings.lifetime.max; warmed += kPrewarmStep) Simulate(kPrewarmStep);
    Simulate(seconds);
    if (IsRunOver() && ParticleCount() == 0) _isPlaying = false;
    // Stays awake through a delay, when nothing has been born yet, and after `Stop` until the last
    // particle dies.
    return _isPlaying || ParticleCount() > 0;
}

void ParticleSystem::Simulate(float seconds) {
    // The living move before new ones are born, since `Emit` already ages the newcomers by their
    // part of the frame.
    const int deaths = _particles.Advance(seconds, Object(), attractor.Get());
    if (_isPlaying && !IsRunOver()) EmitDue(seconds);
    for (int i = 0; attractor && i < deaths; ++i) onAttracted.Announce();
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 position = Object().Position();
    const Vec3 moved = position - _lastPosition.value_or(position);
    _lastPosition = position;
    const float from = _time;
    _time += seconds;
    if (_time <= 0) return;

    // Only the part of the frame inside the run counts: with a duration of 1 and no loop, a step
    // from 0.9 to 1.1 emits for 0.1 s.
    const float emittingTime = (settings.loop ? _time : std::min(_time, settings.duration)) - std::max(from, 0.0f);
    _owed += settings.rate * emittingTime + settings.rateOverDistance * glm::length(moved);
    // At 25 a second, a frame of 0.1 s earns 2.5: two are emitted and 0.5 is carried over.
    const int steady = FloorToInt(_owed);
    _owed = Repeat(_owed, 1);
    _particles.Emit(steady, Object(), seconds, moved);
    // Has to come before the time is wrapped, since `BurstsDue` needs an end that may lie past the
    // duration.
    _particles.Emit(BurstsDue(from, _time), Object());
    if (settings.loop) _time = Repeat(_time, std::max(settings.duration, kShortestLoop));
}

int ParticleSystem::BurstsDue(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : settings.bursts) {
        // In a loop of 1 s, a step from 0.9 to 1.1 finds a burst at 0.05 as 1.05. The interval
        // leaves out its end, so a burst on the edge between two frames fires once.
        const float next = burst.time < from && settings.loop ? burst.time + settings.duration : burst.time;
        if (next >= from && next < to) count += burst.count;
    }
    return count;
}

std::vector<ParticleQuad> ParticleSystem::Quads(const View& view) const {
    return _particles.Quads(Object(), view);
}

Bounds ParticleSystem::WorldBounds() const {
    return _particles.WorldBounds(Object());
}

void ParticleSystem::Submit(DrawList& list) const {
    const Ref<ui::Canvas> canvas = Object().GetInParent<ui::Canvas>();
    if (canvas && canvas->GetSpace() == ui::Canvas::Space::Screen) return;

    const View& view = list.GetView();
    // Wrapped weather has bounds centred on the world's origin, so the camera's position is used
    // instead.
    list.BeginEffect(*SharedMaterial(), settings.wrap > 0 ? view.position : WorldBounds().Center());
    for (const ParticleQuad& quad : Quads(view)) {
        std::array<Vertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {.position = quad.corners[i], .uv = kCornerUvs[i], .color = quad.color};
        list.AddQuad(corners);
    }
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    _isPlaying = false;
    _particles.Clear();
}

void ParticleSystem::CopyTo(SceneObject& copy) const {
    const Ref<ParticleSystem> twin = copy.Add<ParticleSystem>(settings);
    twin->SetSharedMaterials(SharedMaterials());
    twin->attractor = attractor;
    twin->SetEnabled(IsEnabled());
}

}  // namespace engine
