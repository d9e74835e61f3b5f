/*
 * Moves the playing sources on by a frame and hands their voices to the mixer, if there is one. A
 * source enters through `Admit` when a playback starts, and `Run` drops it once it is gone or has
 * nothing left to play.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

Audio::Audio() : System(Phase::Audio) {}

// Defined here because deleting the `Mixer` needs its full type.
Audio::~Audio() = default;

Audio& Audio::Current() {
    return Engine::Current().Get<Audio>();
}

void Audio::SetOutput(AudioOutput output) {
    std::unique_ptr<Mixer>& mixer = Current()._mixer;
    // The old output must go first: its context clears the current one as it closes, which would
    // undo a new one.
    mixer.reset();
    if (output == AudioOutput::Device) mixer = Mixer::OpenDevice();
    if (output == AudioOutput::Loopback) mixer = Mixer::OpenLoopback(kLoopbackSampleRate);
}

void Audio::Preload(AudioClipPtr clip) {
    Current()._toPreload.push_back(std::move(clip));
}

std::vector<float> Audio::TakeRecording() {
    return std::exchange(Current()._recording, {});
}

std::uint64_t Audio::Admit(AudioSource& source) {
    _sources.emplace(source);
    return ++_lastId;
}

void Audio::Run() {
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    const bool isPaused = AudioListener::IsPaused() || Engine::Current().IsSuspended();
    std::vector<Voice> voices;
    for (const Ref<AudioSource>& source : _sources) source->Advance(isPaused, voices);
    // Checked only after the sources have moved on, so `IsPlaying` doesn't depend on an output.
    if (!_mixer) return;

    if (!_toPreload.empty()) {
        // One clip a run, so that several long ones don't all load in the same frame.
        _mixer->Preload(_toPreload.back());
        _toPreload.pop_back();
    }
    if (_mixer->IsLoopback()) {
        // The fraction is carried over to keep the recording in step with the clock: 1/144 s is
        // 306.25 frames, so 306 are mixed and 0.25 is left.
        _unrecordedFrames += static_cast<double>(Time::RealDelta()) * kLoopbackSampleRate;
        const int frames = RoundToInt(_unrecordedFrames);
        _unrecordedFrames -= frames;
        // The time that has passed is mixed with the voices as the last run left them, before
        // `Follow` applies the new ones.
        _mixer->Render(frames, _recording);
    }
    _mixer->Follow(voices, Time::RealNow());
}

}  // namespace engine
