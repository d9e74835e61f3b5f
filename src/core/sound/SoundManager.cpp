/*
 * Gives each listed sound and music an AudioSource of its own and plays them by name. Effects are
 * looked up in one list and music in the other, so a name works only with the methods for its
 * list. Muting goes by the current settings, at creation and again after each switch.
 */
#include "core/sound/SoundManager.h"

#include "core/DataManager.h"

namespace core {

namespace {

Ref<AudioSource> FindSource(const std::vector<Sound>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Sound::Name);
    if (found != list.end()) return found->source;
    Log::Error("Sound not found : {}", name);
    return nullptr;
}

void SetAudible(const std::vector<Sound>& list, bool audible) {
    // Every entry needs its source by now, which is why CreateSources fills the list before it
    // calls this.
    for (const Sound& sound : list) sound.source->mute = !audible;
}

}  // namespace

void SoundManager::OnCreate() {
    // A later instance destroys its object and returns before it makes any sources, so the first
    // one keeps playing across scene loads.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossLoads();

    isSoundActive = CurrentSettings().isSoundActive;
    isMusicActive = CurrentSettings().isMusicActive;
    CreateSources(sounds, isSoundActive);
    CreateSources(musics, isMusicActive);
}

void SoundManager::CreateSources(std::vector<Sound>& list, bool audible) {
    for (Sound& sound : list) {
        sound.source = Object().Add<AudioSource>();
        sound.source->clip = sound.Clip;
        sound.source->volume = sound.Volume;
        sound.source->pitch = sound.Pitch;
        sound.source->loop = sound.Loop;
    }
    SetAudible(list, audible);
}

void SoundManager::Play(const std::string& name) {
    const Ref<AudioSource> source = FindSource(sounds, name);
    if (source && !source->IsPlaying()) source->PlayOneShot(source->clip);
}

void SoundManager::PlayOneShot(const std::string& name) {
    if (const Ref<AudioSource> source = FindSource(sounds, name)) source->PlayOneShot(source->clip);
}

void SoundManager::PlayOneShot(const std::string& name, float pitch) {
    const Ref<AudioSource> source = FindSource(sounds, name);
    if (!source) return;
    // Set on the source that all plays of this effect share, so a plain PlayOneShot afterwards
    // keeps this pitch.
    source->pitch = pitch;
    source->PlayOneShot(source->clip);
}

void SoundManager::PlayLoop(const std::string& name) {
    const Ref<AudioSource> source = FindSource(musics, name);
    // Returning here also leaves activebg as it was; it changes only when a track really starts.
    if (!source || source->IsPlaying()) return;
    source->Play();
    activebg = name;
}

void SoundManager::PlayBG(const std::string& name) {
    // Stopping comes first, because PlayLoop ignores a track that is still playing and the same
    // name would then not start over.
    if (!activebg.empty()) Stop(activebg);
    PlayLoop(name);
}

void SoundManager::Stop(const std::string& name) {
    if (const Ref<AudioSource> source = FindSource(musics, name)) source->Stop();
}

bool SoundManager::IsMusicPlaying(const std::string& name) const {
    const Ref<AudioSource> source = FindSource(musics, name);
    return source && source->IsPlaying();
}

void SoundManager::SwitchAllSounds() {
    // The setting is flipped before it is read back, so the sources follow the new value.
    CurrentSettings().SwitchSounds();
    SetAudible(sounds, CurrentSettings().isSoundActive);
}

void SoundManager::SwitchMusics() {
    CurrentSettings().SwitchMusic();
    SetAudible(musics, CurrentSettings().isMusicActive);
}

}  // namespace core
