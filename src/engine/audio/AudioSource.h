#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays clips from its object's position, on real time. The settings also act on what is already playing.
/// Disabling, hiding or destroying the source stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    /// The speed of play. At 0 the source is silent and still playing.
    float pitch = 1;
    bool loop = false;
    /// A muted source plays on in silence, and the `Journal` hears of a play only once it is unmuted.
    bool mute = false;
    /// 0 sounds the same everywhere; 1 comes from a direction and fades with distance.
    float spatialBlend = 0;
    /// The volume is full within `minDistance`, halves as the distance doubles, and falls no further past
    /// `maxDistance`.
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts `clip` from its beginning. One-shots go on.
    void Play();
    /// Plays a clip once, over whatever else the source is playing.
    void PlayOneShot(AudioClipPtr oneShot);
    /// Stops one-shots too.
    void Stop() { _playbacks.clear(); }

    /// Counts one-shots. It follows from the clips, the pitch and the clock, whatever the output.
    bool IsPlaying() const { return !_playbacks.empty(); }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class Audio;

    struct Playback {
        std::uint64_t id;
        AudioClipPtr clip;
        bool isOneShot;
        std::int64_t startFrame;
        double seconds = 0;
        bool isReported = false;
    };

    void Start(AudioClipPtr started, bool isOneShot);
    void ReportIfAudible(Playback& playback) const;
    /// Moves every playback on by this frame's time, and adds it to `voices`.
    void Advance(bool isPaused, std::vector<Voice>& voices);
    /// Volume and direction as the listener hears them.
    Voice Heard() const;

    std::vector<Playback> _playbacks;
};

}  // namespace engine
