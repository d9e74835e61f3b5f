/*
 * Tests sound playback from two sides: how long sources report that they are playing, and what the
 * loopback output really contains. Clips are sine tones of known pitch and length, so a recording
 * can be checked by its level, its strongest pitch and its largest jump between samples.
 * AudioSources holds the timing helpers, and AudioMix adds the loopback output and a way to listen
 * to it. The last test reads WAV data from disk and needs no engine.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundEmitter.h"
#include "support/EngineTest.h"
#include "support/Recording.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The amplitude of 10000 is about 0.3 of the 16-bit range, which leaves room for two tones to
// overlap without clipping.
AudioClipPtr Tone(std::string name, double hertz, double seconds, AudioClip::Kind kind = AudioClip::Kind::Sound) {
    const AudioClip::Format format;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < RoundToInt(seconds * format.sampleRate); ++i)
        samples.push_back(Saturate<std::int16_t>(10000 * std::sin(2 * kPi * hertz * i / format.sampleRate)));
    return AudioClip::FromSamples(std::move(name), std::move(samples), format, kind);
}

class AudioSources : public EngineTest {
protected:
    static Ref<AudioSource> NewSource() {
        const auto source = SceneObject::Create("Speaker").Add<AudioSource>();
        source->clip = Tone("Beep", 200, 1);
        return source;
    }

    /// Gives up after 5 seconds.
    double SecondsUntilItEnds(const AudioSource& source) {
        // Measured in real time, because game time stands still in the test that sets the time
        // scale to 0.
        const double start = Time::RealNow();
        while (source.IsPlaying() && Time::RealNow() - start < 5) Step();
        return Time::RealNow() - start;
    }
};

TEST_F(AudioSources, PlayForAsLongAsClipAndPitchSayOnAnyOutputAndTimeScale) {
    // Length is divided by pitch: the one-second clip lasts 0.5 seconds at pitch 2 and 2 seconds
    // at 0.5. Pitch 0 and loops never end, so they run into the limit of 5 seconds.
    const struct {
        float pitch;
        bool loop;
        double seconds;
    } cases[] = {{1, false, 1}, {2, false, 0.5}, {0.5f, false, 2}, {0, false, 5}, {1, true, 5}};
    // Sound must keep running while the game is paused by its time scale.
    Time::SetScale(0);
    for (AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        Audio::SetOutput(output);
        for (const auto& c : cases) {
            const auto source = NewSource();
            source->pitch = c.pitch;
            source->loop = c.loop;
            source->Play();
            EXPECT_NEAR(SecondsUntilItEnds(*source), c.seconds, 2 * kFrame) << "pitch " << c.pitch;
        }
    }
}

TEST_F(AudioSources, PlayStartsOverAndAOneShotNeverLoops) {
    const auto source = NewSource();
    source->Play();
    Wait(0.7);
    source->Play();
    // A full second is left after the restart. Had the second Play been ignored, it would be 0.3.
    EXPECT_NEAR(SecondsUntilItEnds(*source), 1, 2 * kFrame);

    // The loop flag applies to Play, so a one-shot on the same source still ends after its one
    // second.
    source->loop = true;
    source->PlayOneShot(source->clip);
    EXPECT_NEAR(SecondsUntilItEnds(*source), 1, 2 * kFrame);
}

TEST_F(AudioSources, AHiddenSourceStopsAndCannotStart) {
    const auto source = NewSource();
    source->Play();
    source->Object().SetActive(false);
    // The call while hidden must not be kept for later: after reactivation the source is still
    // silent.
    source->PlayOneShot(source->clip);
    source->Object().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, TheJournalHearsEachPlayOnceItIsAudible) {
    const auto effect = NewSource();
    effect->PlayOneShot(effect->clip);
    effect->PlayOneShot(effect->clip);
    const auto music = NewSource();
    music->clip = Tone("Theme", 300, 1, AudioClip::Kind::Music);
    // Looping keeps the one-second theme going through the muted wait, so there is still something
    // to hear after unmuting.
    music->loop = music->mute = true;
    music->Play();
    Wait(2);
    EXPECT_THAT(heard.TakeNames("sound"), ElementsAre("Beep", "Beep"));
    EXPECT_THAT(heard.TakeNames("music"), IsEmpty());

    music->mute = false;
    Wait(2);
    // Named once, although the clip comes round more than once in two seconds.
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("Theme"));
}

class AudioMix : public AudioSources {
protected:
    // Selected before a source exists, so that the recording covers a test from its start.
    AudioMix() { Audio::SetOutput(AudioOutput::Loopback); }

    static Ref<AudioSource> NewLoop() {
        const auto source = NewSource();
        source->loop = true;
        source->Play();
        return source;
    }

    /// A fifth of a second, once the last change has settled.
    Recording Listen(Recording::Side side = Recording::Side::Left) {
        Step(4);
        // Throws away what was recorded up to here, so that the result holds just the 0.2 seconds
        // that follow.
        Audio::TakeRecording();
        Wait(0.2);
        return Recording::OfStereo(Audio::TakeRecording(), side);
    }
};

TEST_F(AudioMix, FollowsVolumePitchAndMute) {
    const auto source = NewLoop();
    const Recording plain = Listen();
    EXPECT_GT(plain.Level(), 0.1f);
    EXPECT_EQ(plain.StrongestPitch(100, 400), 200);

    source->volume = 0.5f;
    // The 200 Hz tone at pitch 1.5 is heard at 300 Hz. Volume and pitch change together to show
    // that neither disturbs the other.
    source->pitch = 1.5f;
    const Recording changed = Listen();
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.5f, 0.02f);
    EXPECT_EQ(changed.StrongestPitch(100, 400), 300);

    source->mute = true;
    EXPECT_LT(Listen().Peak(), 1e-4f);
    source->mute = false;
    // Pitch 0 is silent but does not end the sound, which goes on below without another Play.
    source->pitch = 0;
    EXPECT_LT(Listen().Peak(), 1e-4f);
    source->pitch = 1;
    EXPECT_GT(Listen().Level(), 0.05f);
}

TEST_F(AudioMix, OneShotsOverlap) {
    const auto source = NewSource();
    source->PlayOneShot(Tone("Low", 200, 1));
    source->PlayOneShot(Tone("High", 500, 1));
    const Recording mix = Listen();
    // The tones differ in pitch, so each can be found in the mix. If the second had replaced the
    // first, 200 Hz would be missing.
    EXPECT_GT(mix.LevelAt(200), 0.1f);
    EXPECT_GT(mix.LevelAt(500), 0.1f);
}

TEST_F(AudioMix, APauseHoldsSoundsWhereTheyAre) {
    const auto source = NewSource();
    source->Play();
    Wait(0.25);
    AudioListener::SetPaused(true);
    Wait(2);
    EXPECT_LT(Listen().Peak(), 1e-4f);

    AudioListener::SetPaused(false);
    EXPECT_GT(Listen().Level(), 0.1f);
    // Of the one-second clip, 0.25 seconds played before the pause and about as much during the
    // Listen above, which leaves half a second. The time spent paused must not count.
    EXPECT_NEAR(SecondsUntilItEnds(*source), 0.5, 3 * kFrame);
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(AudioMix, ADestroyedSourceFallsSilentWithoutAClick) {
    const auto source = NewLoop();
    // A click shows as a jump between neighbouring samples, so the largest jump of the steady tone
    // is the measure for the ending.
    const float usualStep = Listen().LargestStep();
    source->Object().Destroy();
    Wait(1);
    // Listen emptied the recording before the source was destroyed, so this one spans the moment
    // of destruction itself.
    EXPECT_LT(Recording::OfStereo(Audio::TakeRecording()).LargestStep(), 1.5f * usualStep);
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(AudioMix, ChannelsAreReusedAfterHundredsOfSounds) {
    const auto source = NewSource();
    const AudioClipPtr tick = Tone("Tick", 500, 0.05);
    // A tick lasts 0.05 seconds and a new one starts every frame, so finished ones must give up
    // their channels for the later sound to find one.
    for (int i = 0; i < 400; ++i) {
        source->PlayOneShot(tick);
        Step();
    }
    source->Play();
    // Listens at 200 Hz, the pitch of the Beep clip, because leftover ticks sound at 500 Hz.
    EXPECT_GT(Listen().LevelAt(200), 0.1f);
}

TEST_F(AudioMix, APositionalSourceFadesWithDistanceAndComesFromItsSide) {
    SceneObject& ears = SceneObject::Create("Ears");
    ears.Add<AudioListener>();
    const auto source = NewLoop();
    source->minDistance = 2;
    source->maxDistance = 8;
    const float full = Listen().Level();

    // The level is full up to minDistance 2, then falls as 2 / distance: 2 / 4 = 0.5. Beyond
    // maxDistance 8 it stays at 2 / 8 = 0.25. The blend mixes this with the full level, so half a
    // blend at distance 4 gives (1 + 0.5) / 2 = 0.75.
    const struct {
        float blend, distance, share;
    } cases[] = {{1, 1, 1}, {1, 4, 0.5f}, {1, 100, 0.25f}, {0.5f, 4, 0.75f}, {0, 100, 1}};
    for (const auto& c : cases) {
        source->spatialBlend = c.blend;
        source->Object().SetPosition(kForward * c.distance);
        EXPECT_NEAR(Listen().Level() / full, c.share, 0.02f) << "blend " << c.blend << " at " << c.distance;
    }

    source->spatialBlend = 1;
    // Turned a quarter to the right, the listener has the source, which lies along the forward
    // axis, on its left.
    ears.SetRotation(Euler(0, 90, 0));
    EXPECT_GT(Listen(Recording::Side::Left).Level(), 2 * Listen(Recording::Side::Right).Level());
}

TEST_F(AudioMix, AnEngineFollowsItsRevsAtAnEvenLevelWhileEnabled) {
    const auto motor = SceneObject::Create("Motor").Add<EngineSoundEmitter>();
    // Each layer pairs a tone with the revs at which it was "recorded", and its pitch scales with
    // rpm / that number.
    motor->layers = {{Tone("Low", 100, 1), 2000}, {Tone("High", 500, 1), 5000}};
    const float level = Listen().Level();

    // At 2500 rpm the low layer gives 100 * 2500 / 2000 = 125 Hz, and at 4500 the high one gives
    // 500 * 4500 / 5000 = 450 Hz. At 0 rpm the 45 Hz are those of 900 rpm, so the revs have a
    // floor.
    const struct {
        float rpm;
        int hertz;
    } cases[] = {{0, 45}, {2500, 125}, {4500, 450}, {6000, 600}};
    for (const auto& c : cases) {
        motor->rpm = c.rpm;
        // Gives the sound time to reach the new revs before it is measured.
        Wait(1.5);
        const Recording sound = Listen();
        EXPECT_NEAR(sound.StrongestPitch(30, 700), c.hertz, 2) << c.rpm << " rpm";
        EXPECT_NEAR(sound.Level() / level, 1, 0.1f) << c.rpm << " rpm";
    }

    motor->SetEnabled(false);
    EXPECT_LT(Listen().Peak(), 1e-4f);
    motor->SetEnabled(true);
    EXPECT_GT(Listen().Level(), 0.1f);
}

TEST(AudioClips, ReadAWavFileAndRefuseABrokenOne) {
    using namespace std::string_literals;
    const std::string stereoAt8000 = "fmt \x10\0\0\0\x01\0\x02\0\x40\x1f\0\0\0\x7d\0\0\x04\0\x10\0"s;
    // RIFF pads a chunk of odd length with one byte. A reader that forgets it would look for the
    // data chunk in the wrong place.
    const std::string oddSizedNote = "note\x01\0\0\0!\0"s;
    const std::string wav = "RIFF\x32\0\0\0WAVE"s + stereoAt8000 + oddSizedNote + "data\x04\0\0\0\x07\0\xff\xff"s;
    const TempDir dir;
    dir.Write("Blip.wav", wav);
    const AudioClipPtr clip = AudioClip::FromWav(dir.Path() / "Blip.wav");
    EXPECT_EQ(clip->Name(), "Blip");
    // The two samples belong to the two channels of a single frame, hence 1 / 8000 of a second and
    // not 2 / 8000.
    EXPECT_DOUBLE_EQ(clip->Seconds(), 1.0 / 8000);
    EXPECT_THAT(clip->ReadSamples(), ElementsAre(7, -1));

    // Cuts the content at every length from empty to one byte short, so each header and chunk is
    // broken off at each point.
    for (std::size_t length = 0; length < wav.size(); ++length) {
        dir.Write("Cut.wav", wav.substr(0, length));
        EXPECT_THROW(AudioClip::FromWav(dir.Path() / "Cut.wav"), Error) << length << " bytes";
    }
    EXPECT_THROW(AudioClip::FromWav(dir.Path() / "Missing.wav"), Error);
}

}  // namespace
}  // namespace engine
