/*
 * Checks the game's clips both as stored samples and as mixed output. Read turns a clip into a
 * Recording, and Tenths and LoudestLevel cut that up to judge short stretches. Tests of the mix
 * switch the audio to loopback, let time pass and then take what was recorded. The fixture defines
 * the sounds first, since clips are looked up by name.
 */
#include "content/sounds/Sounds.h"

#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundEmitter.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/Recording.h"
#include "support/TempDir.h"

namespace content {
namespace {

using namespace engine;
using Clips = Resources<AudioClipPtr>;

const std::vector<std::string> kMusic = {"MergeBG", "GarageBG", "RaceBG"};
const std::vector<std::string> kEngines = {"PlayerEngine", "NpcEngine0", "NpcEngine1", "NpcEngine2",
                                           "NpcEngine3",   "Engine2000", "Engine5000"};
const std::vector<std::string> kEffects = {
    "RaceTap",       "LockedRaceTap", "ComboNitro",   "Combo",        "BoxSpawn",
    "BoxTap",        "BoxTapNoSpace", "BoxOpen",      "SuccessMerge", "WrongMerge",
    "MergeCombo",    "ItemDeleted",   "UIHit",        "PopupAppear",  "UpgradeSuccessful",
    "PaintEquip",    "NeonEquip",     "DecalEquip",   "GarageEnter",  "GarageExit",
    "Win",           "Lose",          "Cup",          "Crown",        "CarCrash",
    "CrowdCheering", "ObstacleHit",   "PlayerLanded", "Countdown3",   "Countdown2",
    "Countdown1",    "Countdown0",    "nos",          "crash",        "SpeedPad",
    "SlowPad",       "SidePad"};

/// The clip's first channel.
Recording Read(const std::string& name) {
    const AudioClip& clip = *Clips::Load(name);
    const std::vector<std::int16_t> samples = clip.ReadSamples();
    Recording sound;
    // Samples of the channels are interleaved, so a stereo clip is read at 0, 2, 4 and so on.
    // Dividing by 32768 maps 16-bit values to the range from -1 to just under 1.
    for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(clip.GetFormat().channels))
        sound.samples.push_back(samples[i] / 32768.0f);
    return sound;
}

std::vector<Recording> Tenths(const Recording& sound) {
    constexpr int kLength = Audio::kLoopbackSampleRate / 10;
    std::vector<Recording> tenths;
    for (auto start = sound.samples.begin(); start != sound.samples.end();) {
        // The bounded next stops at the end, so the last piece may be shorter: 2.5 tenths of sound
        // give three pieces.
        const auto end = std::ranges::next(start, kLength, sound.samples.end());
        tenths.push_back({{start, end}});
        start = end;
    }
    return tenths;
}

// Judges a sound by its loudest tenth, so that a long quiet tail doesn't make a short, sharp
// effect count as soft.
float LoudestLevel(const Recording& sound) {
    float loudest = 0;
    for (const Recording& tenth : Tenths(sound)) loudest = std::max(loudest, tenth.Level());
    return loudest;
}

class Sounds : public EngineTest {
protected:
    Sounds() { DefineSounds(); }

    static void Start(const std::string& name) {
        const auto source = SceneObject::Create(name).Add<AudioSource>();
        source->clip = Clips::Load(name);
        source->Play();
    }
};

TEST_F(Sounds, EveryEffectIsItsOwnStartsPromptlyAndEndsInSilence) {
    std::set<std::vector<float>> distinct;
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        const Recording sound = Read(name);
        EXPECT_EQ(Clips::Load(name)->GetKind(), AudioClip::Kind::Sound);
        // The insert fails when an earlier effect has exactly the same samples, which would mean
        // that two names share one sound.
        EXPECT_TRUE(distinct.insert(sound.samples).second);
        EXPECT_LT(sound.Peak(), 0.65f);
        // The first tenth must already be audible, yet the very first and last samples must be
        // close to zero, as a jump there is heard as a click.
        EXPECT_GT(Tenths(sound).front().Peak(), 0.03f);
        EXPECT_LT(std::abs(sound.samples.front()), 0.005f);
        EXPECT_LT(std::abs(sound.samples.back()), 0.001f);
    }
}

TEST_F(Sounds, MusicIsLongAndSitsUnderEveryEffect) {
    float softestEffect = 1;
    for (const std::string& name : kEffects) softestEffect = std::min(softestEffect, LoudestLevel(Read(name)));
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Clips::Load(name)->GetKind(), AudioClip::Kind::Music);
        EXPECT_GT(Clips::Load(name)->Seconds(), 30);
        // The music's level over its whole length must stay below half the loudest tenth of the
        // softest effect: if that is 0.2, music must stay under 0.1. The lower bound rules out
        // silent music.
        EXPECT_THAT(Read(name).Level(), testing::AllOf(testing::Gt(0.02f), testing::Lt(softestEffect / 2)));
    }
}

TEST_F(Sounds, LoopsHaveNoClickOrGapAtTheSeam) {
    constexpr int kReach = 200;
    for (const auto& names : {kEngines, kMusic}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const std::vector<float> samples = Read(name).samples;
            // Needs clips of at least kReach samples, or these iterators would leave the vector.
            const Recording before{{samples.end() - kReach, samples.end()}};
            const Recording after{{samples.begin(), samples.begin() + kReach}};
            // The jump from the last sample back to the first may be no larger than the steps that
            // the sound makes anyway near the seam, so loud and quiet loops are held to their own
            // measure.
            EXPECT_LE(std::abs(samples.front() - samples.back()), std::max(before.LargestStep(), after.LargestStep()));
            // A loop that fades to silence would pass the step check but leave a gap on each
            // repeat.
            EXPECT_GT(before.Level(), 0.001f);
        }
    }
}

TEST_F(Sounds, ACrashAtTheBusiestMomentOfARaceDoesNotClip) {
    Audio::SetOutput(AudioOutput::Loopback);
    for (const char* name : {"RaceBG", "PlayerEngine", "NpcEngine0", "NpcEngine0", "NpcEngine1", "NpcEngine2",
                             "NpcEngine3", "Countdown0", "nos", "CarCrash", "crash"})
        Start(name);
    Wait(2);
    // The upper bound is full scale. The lower one proves that the mix was really recorded, since
    // silence would never clip.
    EXPECT_THAT(Recording::OfStereo(Audio::TakeRecording()).Peak(), testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));
}

TEST_F(Sounds, TheMainScreenEngineFiresTwiceATurn) {
    Audio::SetOutput(AudioOutput::Loopback);
    const auto motor = AddEngineSound(SceneObject::Create("Motor"));
    for (float rpm : {2500.0f, 5400.0f}) {
        motor->rpm = rpm;
        Wait(1.5);
        // Throws away what was recorded while the engine settled, so the pitch is measured on the
        // steady speed alone.
        Audio::TakeRecording();
        Wait(0.3);
        // Two firings a turn make rpm / 60 * 2 a second: 2500 rpm gives about 83 Hz and 5400 gives
        // 180 Hz, both inside the searched range.
        EXPECT_NEAR(Recording::OfStereo(Audio::TakeRecording()).StrongestPitch(50, 250), rpm / 30, 2);
    }
}

TEST_F(Sounds, EveryClipCanBeWrittenOut) {
    const TempDir dir;
    WriteSounds(dir.Path());
    // Goes through the registered names and not the lists above, so a clip missing from those
    // lists is still checked.
    for (const std::string& name : Clips::Names()) EXPECT_TRUE(dir.Has(name + ".wav")) << name;
}

}  // namespace
}  // namespace content
