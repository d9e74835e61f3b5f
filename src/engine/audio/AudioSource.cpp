/*
 * Keeps a source's playbacks and times them by the engine's clock rather than the output's.
 * `Start` adds one and registers the source with `Audio`, whose `Run` then calls `Advance`; that
 * turns each playback into a `Voice`, with the gain and direction from `Heard`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Voice.h"
#include "engine/platform/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

void AudioSource::Play() {
    // Happens even when `Start` then refuses, so playing without a clip ends the previous one.
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    Start(clip, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    Start(std::move(oneShot), true);
}

void AudioSource::Start(AudioClipPtr started, bool isOneShot) {
    if (!started || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    // The fresh id lets the mixer tell a restart from the playback it replaces.
    _playbacks.push_back({Audio::Current().Admit(*this), std::move(started), isOneShot, Time::Frame()});
    ReportIfAudible(_playbacks.back());
}

void AudioSource::ReportIfAudible(Playback& playback) const {
    // Tried at the start and on each `Advance`, so a play that begins at volume 0 is recorded once
    // it can be heard, and only once.
    if (playback.isReported || mute || volume <= 0) return;
    playback.isReported = true;
    const bool isMusic = playback.clip->GetKind() == AudioClip::Kind::Music;
    Journal::Record({.kind = isMusic ? "music" : "sound", .name = playback.clip->Name()});
}

void AudioSource::Advance(bool isPaused, std::vector<Voice>& voices) {
    Voice voice = Heard();
    // Written as a negation to catch NaN along with negative values. The mixer takes 0 as held.
    voice.pitch = isPaused || !(pitch > 0) ? 0 : pitch;
    for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
        ReportIfAudible(*playback);
        // The frame's time passed before anything that was started in it.
        if (playback->startFrame != Time::Frame()) playback->seconds += Time::RealDelta() * voice.pitch;
        voice.loop = loop && !playback->isOneShot;
        // In a clip of 2 s, 2.1 s wraps to 0.1, so a loop never reaches its end below.
        if (voice.loop) playback->seconds = std::fmod(playback->seconds, playback->clip->Seconds());

        voice.id = playback->id;
        voice.clip = playback->clip;
        voice.seconds = playback->seconds;
        // An ended playback is listed one last time, which tells the mixer to let it ring out
        // instead of fading it.
        voice.hasEnded = playback->seconds >= playback->clip->Seconds();
        voices.push_back(voice);
        playback = voice.hasEnded ? _playbacks.erase(playback) : std::next(playback);
    }
}

Voice AudioSource::Heard() const {
    Voice voice{.gain = mute ? 0 : Clamp01(volume)};
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener || spatialBlend <= 0) return voice;

    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float distance = std::min(glm::length(offset), maxDistance);
    // With a `minDistance` of 1, a distance of 4 leaves 0.25 of the gain at full blend and 0.625
    // at half.
    if (distance > minDistance) voice.gain *= Lerp(1.0f, minDistance / distance, spatialBlend);
    // The offset is turned into the listener's own axes. A smaller blend pulls it towards straight
    // ahead.
    voice.direction = Lerp(kForward, glm::inverse(listener->Object().Rotation()) * Normalized(offset), spatialBlend);
    return voice;
}

}  // namespace engine
