#include "engine/audio/EngineSoundEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// The part of the way to the asked speed that is covered in a second.
constexpr float kRevRate = 8;

}  // namespace

void EngineSoundEmitter::OnDisable() {
    for (const Ref<AudioSource>& source : _sources)
        if (source) source->Stop();
}

void EngineSoundEmitter::OnLateUpdate() {
    _heardRpm = std::max(idleRpm, Lerp(_heardRpm, rpm, kRevRate * Time::RealDelta()));
    while (_sources.size() < layers.size()) _sources.push_back(Object().Add<AudioSource>());

    for (std::size_t i = 0; i < layers.size(); ++i) {
        AudioSource& source = *_sources[i];
        source.clip = layers[i].clip;
        source.loop = true;
        source.pitch = _heardRpm / layers[i].rpm;
        source.volume = masterVolume * std::sqrt(Share(i));  // Unrelated sounds add up by power.
        if (!source.IsPlaying()) source.Play();
    }
}

float EngineSoundEmitter::Share(std::size_t layer) const {
    const float own = layers[layer].rpm;
    if (_heardRpm < own) return layer == 0 ? 1 : InverseLerp(layers[layer - 1].rpm, own, _heardRpm);
    return layer + 1 == layers.size() ? 1 : 1 - InverseLerp(own, layers[layer + 1].rpm, _heardRpm);
}

}  // namespace engine
