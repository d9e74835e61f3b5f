#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace core {

/// One named clip, and how it is played.
struct Sound {
    std::string Name;
    AudioClipPtr Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    /// Has no effect: the settings decide what is muted.
    bool Mute = false;
    /// Made by the `SoundManager`.
    Ref<AudioSource> source;
};

/// Plays the music and the menus' effects by name, for the whole run. The first one created stays.
/// A name that it doesn't know is logged as an error.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    /// The settings as they were when this was created.
    bool isMusicActive = true;
    bool isSoundActive = true;
    std::vector<Sound> sounds;
    std::vector<Sound> musics;
    /// The music that was started last.
    std::string activebg;

    /// An effect, unless it is playing already.
    void Play(const std::string& name);
    /// An effect, over any earlier play of it.
    void PlayOneShot(const std::string& name);
    /// The pitch stays for later plays.
    void PlayOneShot(const std::string& name, float pitch);

    /// Music, unless it is playing already.
    void PlayLoop(const std::string& name);
    /// Music from its beginning, in place of the last.
    void PlayBG(const std::string& name);
    void Stop(const std::string& name);
    /// Whether that music is playing now.
    bool IsMusicPlaying(const std::string& name) const;

    /// Each flips its saved setting. What is muted plays on in silence.
    void SwitchAllSounds();
    void SwitchMusics();

protected:
    void OnCreate() override;

private:
    void CreateSources(std::vector<Sound>& list, bool audible);
};

}  // namespace core
