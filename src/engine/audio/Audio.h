#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/System.h"

namespace engine {

class AudioSource;
class Mixer;

/// Where sound goes. The game can't tell these apart.
enum class AudioOutput {
    None,      ///< what an `Engine` starts with
    Device,    ///< the sound card, or nowhere when there is none
    Loopback,  ///< memory, in step with the engine's real time
};

/// Moves every playing source on with the clock, and has the output follow. All is held while the listener is paused
/// or the engine suspended.
class Audio final : public System {
public:
    static constexpr int kLoopbackSampleRate = 44100;

    Audio();
    ~Audio() override;

    static void SetOutput(AudioOutput output);

    /// Has the output read a long clip within the next few frames, so that its first play causes no hitch.
    static void Preload(AudioClipPtr clip);

    /// What the loopback output has mixed since the last call, left and right in turn. Full scale is 1, and nothing
    /// holds the samples to it, so that clipping shows.
    static std::vector<float> TakeRecording();

private:
    friend class AudioSource;

    static Audio& Current();

    /// Follows the source for as long as it plays, and gives an id for its new playback.
    std::uint64_t Admit(AudioSource& source);
    void Run() override;

    std::set<Ref<AudioSource>> _sources;
    std::uint64_t _lastId = 0;
    std::unique_ptr<Mixer> _mixer;
    std::vector<AudioClipPtr> _toPreload;
    std::vector<float> _recording;
    double _unrecordedFrames = 0;
};

}  // namespace engine
