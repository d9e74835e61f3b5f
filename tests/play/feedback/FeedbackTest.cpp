/*
 * Checks that game events come out as the right sounds and vibrations, from a raised event to the
 * recorded audio. The first tests raise events or call the effect functions in the quiet tutorial
 * and read the log of what was heard, along with the number of pooled sound views still lent out.
 * The later ones play on a saved game, flip the settings, and measure loudness in loopback
 * recordings. Taking from the log or the recording empties it, so many steps take once just to
 * begin from nothing.
 */
#include <set>

#include "core/pools/ObjectPoolService.h"
#include "engine/audio/Audio.h"
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "feedback/HapticsConfig.h"
#include "feedback/SoundEffectView.h"
#include "feedback/SoundEffectsConfig.h"
#include "feedback/SoundEffectsController.h"
#include "merge/board/Bin.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/UIHit.h"
#include "merge/effects/UiSfx.h"
#include "merge/garage/GarageItem.h"
#include "merge/garage/GarageManager.h"
#include "play/PlayTest.h"
#include "support/Recording.h"
#include "tutorial/board/FillItem.h"
#include "tutorial/board/TapComponent.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class Feedback : public PlayTest {
protected:
    /// Nothing else listens or sounds in the tutorial's first step, so there any event can be raised by hand.
    void StartQuietScene() {
        Start();
        heard.Take("sound");
    }

    // A view is lent while its sound plays, so 0 means that all have been given back.
    static int LentViews() {
        const auto pools = Scenes::Find<feedback::SoundEffectsController>()->_objectPoolService;
        return pools->GetPool<feedback::SoundEffectView>()->GetSpawnedAmount();
    }

    // A reference into the loaded config: what a test changes here is what the next sound uses.
    static std::vector<feedback::SoundEffectData>& Sounds() {
        return Configs::Load<feedback::SoundEffectsConfig>("SoundEffectsConfig")->soundEffectData;
    }
};

TEST_F(Feedback, EveryEventOfTheBoardsAndMenusReachesItsSoundAndVibration) {
    // An empty list of haptics means that the event must not vibrate at all. The combo has to be
    // the last row, because its pulses go on after the first and would turn up in the rows that
    // follow.
    const struct {
        const Event<>& event;
        std::string sound;
        Names haptics;
    } rows[] = {
        {merge::MergeGame::OnBoxSpawn, "BoxSpawn", {"Selection", "LightImpact"}},
        {merge::CreateBoxFillComponent::OnBoxTap, "BoxTap", {"Selection"}},
        {merge::CreateBoxFillComponent::OnBoxTapNoSpace, "BoxTapNoSpace", {"Warning"}},
        {merge::Item::OnBoxOpen, "BoxOpen", {"MediumImpact"}},
        {merge::Item::OnSuccessMerge, "SuccessMerge", {"Success"}},
        {merge::Item::OnWrongMerge, "WrongMerge", {"Failure"}},
        {merge::Bin::OnItemDeleted, "ItemDeleted", {"HeavyImpact"}},
        {TutorialGarage::TapComponent::OnBoxTap, "BoxTap", {"Selection"}},
        {TutorialGarage::FillItem::OnFillBoxOpen, "BoxOpen", {"Selection"}},
        {TutorialGarage::Item::OnBoxOpen, "BoxOpen", {"MediumImpact"}},
        {TutorialGarage::Item::OnSuccessMerge, "SuccessMerge", {"Success"}},
        {TutorialGarage::Item::OnWrongMerge, "WrongMerge", {"Failure"}},
        {merge::UIHit::OnUIHit, "UIHit", {"Selection"}},
        {merge::UiSfx::OnPopupAppear, "PopupAppear", {}},
        {merge::UiSfx::OnUpgradeSuccessful, "UpgradeSuccessful", {}},
        {merge::GarageItem::OnPaintEquip, "PaintEquip", {}},
        {merge::GarageItem::OnNeonEquip, "NeonEquip", {}},
        {merge::GarageItem::OnDecalEquip, "DecalEquip", {}},
        {merge::GarageManager::OnGarageEnter, "GarageExit", {}},
        {merge::GarageManager::OnGarageExit, "GarageEnter", {}},
        {merge::MergeGame::OnMergeCombo, "MergeCombo", {"LightImpact"}},
    };
    StartQuietScene();
    for (const auto& row : rows) {
        row.event.Raise();
        // One frame is enough for the event to be heard, and short enough to keep the rows apart.
        Step();
        EXPECT_THAT(heard.TakeNames("sound"), ElementsAre(row.sound));
        EXPECT_EQ(heard.TakeNames("haptic"), row.haptics) << row.sound;
    }
    // Gives the combo time for its 19 further pulses, and the last sounds time to end and return
    // their views.
    Wait(5);
    EXPECT_EQ(heard.Take("haptic").size(), 19u) << "the rest of the combo's pulses";
    EXPECT_EQ(LentViews(), 0);
}

TEST_F(Feedback, AMissingIdIsAnErrorThatCostsThePoolNoView) {
    const auto isMissing = [](const char* id) {
        return testing::ThrowsMessage<Error>(fmt::format("Could not find the Sfx Data with id of {}", id));
    };
    StartQuietScene();
    Sounds().clear();
    EXPECT_THAT(merge::UiSfx::PopupAppearSFX, isMissing("PopupAppear"));
    // The failed lookup must not keep a view that it took from the pool.
    EXPECT_EQ(LentViews(), 0);

    // A vibration is looked up even while it is switched off, and a sound is not.
    core::CurrentSettings() = {.isSoundActive = false, .isHapticActive = false};
    // The sound entries are still cleared here, so not throwing shows that a muted sound is never
    // looked up. Once the haptic entries are gone too, the same call throws.
    EXPECT_NO_THROW(merge::UIHit::Hit());
    Configs::Load<feedback::HapticsConfig>("HapticsConfig")->hapticData.clear();
    EXPECT_THAT(merge::UIHit::Hit, isMissing("UIHit"));
}

TEST_F(Feedback, SoundsOverlapAndAnEntryThatDoesNotPlayGivesItsViewStraightBack) {
    StartQuietScene();
    merge::UIHit::Hit();
    merge::UIHit::Hit();
    Step();
    // Two hits in a row hold two views, so the second does not cut off the first.
    EXPECT_EQ(LentViews(), 2);
    // Both sounds end within this second. Otherwise their views would spoil the count of 0 below.
    Wait(1);
    heard.Take("sound");

    for (auto& sound : Sounds()) sound.playOnAwake = false;
    merge::UIHit::Hit();
    Step();
    EXPECT_EQ(LentViews(), 0);
    EXPECT_THAT(heard.TakeNames("sound"), IsEmpty());
}

TEST_F(Feedback, ARandomPitchReplacesTheEntrysOwnAtEveryPlay) {
    StartQuietScene();
    for (auto& sound : Sounds()) {
        sound.pitch = 2;
        sound.randomizePitch = true;
    }
    merge::UIHit::Hit();
    merge::UIHit::Hit();

    // A set merges equal values, so two elements mean that the two plays drew different pitches.
    // The entry's own pitch of 2 would fail the upper bound of 1.
    std::set<float> pitches;
    for (const auto& view : Scenes::FindAll<feedback::SoundEffectView>()) pitches.insert(view->audioSource->pitch);
    EXPECT_THAT(pitches, ElementsAre(testing::Le(1), testing::Le(1)));
}

TEST_F(Feedback, EachSwitchSilencesItsOwnChannelAtOnceAndAfterARestart) {
    // One tap on the box button normally gives one sound and one vibration, so a single tap tests
    // both channels. The log is emptied first to drop what came before.
    const auto expectChannels = [&](bool sound, bool haptics) {
        heard.Take("sound");
        heard.Take("haptic");
        Tap("BoxButton");
        EXPECT_EQ(heard.TakeNames("sound"), sound ? Names{"BoxTap"} : Names{});
        EXPECT_EQ(heard.TakeNames("haptic"), haptics ? Names{"Selection"} : Names{});
    };
    // The waits let the settings panel open and close, so that the next tap reaches what it is
    // meant for.
    const auto flip = [&](const std::string& row) {
        Tap("SettingsOpenButton");
        Wait(0.6);
        Tap("SettingsCanvas/" + row);
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(row + "SwitchButton"));
        Tap("SettingsCanvas/Close");
        Wait(0.6);
    };
    // The first recording is thrown away, so the peak covers just the second that follows.
    const auto peakOfASecond = [&] {
        Audio::SetOutput(AudioOutput::Loopback);
        Audio::TakeRecording();
        Wait(1);
        return Recording::OfStereo(Audio::TakeRecording()).Peak();
    };

    for (const std::string row : {"Music", "Sound", "Vibration"}) {
        SCOPED_TRACE(row);
        Start(SavedGame{});
        flip(row);
        expectChannels(row != "Sound", row != "Vibration");
        // Emptied before the restart, so that music heard afterwards belongs to the new run. It
        // must be missing exactly when Music was the switch flipped.
        heard.Take("music");
        Restart();
        expectChannels(row != "Sound", row != "Vibration");
        EXPECT_EQ(heard.Take("music").empty(), row == "Music");
    }

    // With the effects off only the music is left to hear, and then nothing.
    Start(SavedGame{});
    flip("Sound");
    EXPECT_GT(peakOfASecond(), 0.01f);
    // The same measurement now has to find near silence, which shows that the peak before came
    // from the music.
    flip("Music");
    EXPECT_LT(peakOfASecond(), 1e-4f);
}

TEST_F(Feedback, ABusyBoardIsHeardOverTheMusicAndDoesNotClip) {
    // Set up for one of each event: a closed box on tile 3, two equal tires on 0 and 1 that merge,
    // and a body in the box that tires cannot merge with.
    Start({.board = {{0, Tires, 1}, {1, Tires, 1}, {2, Tires, 3}, {3, Body, 1, false}}, .boxLevel = 1});
    Audio::SetOutput(AudioOutput::Loopback);
    Wait(2);
    const Recording idle = Recording::OfStereo(Audio::TakeRecording());

    Tap("Tile3");
    Drag("Tile0", "Tile3");
    // The refused item has gone back to tile 0, so it can be dragged again, this time onto its
    // match.
    Drag("Tile0", "Tile1");
    // Thirty quick taps fill the board, so that the last ones find no space.
    for (int tap = 0; tap < 30; ++tap) {
        Tap("BoxButton");
        Wait(0.06);
    }
    const Recording busy = Recording::OfStereo(Audio::TakeRecording());
    EXPECT_THAT(heard.TakeNames("sound"),
                testing::IsSupersetOf({"BoxOpen", "WrongMerge", "SuccessMerge", "BoxSpawn", "BoxTapNoSpace"}));
    EXPECT_GT(idle.Level(), 0.005f);
    // The busy peak has to stand at least half as high again above the music alone, yet stay below
    // 1, the full scale at which samples would clip.
    EXPECT_GT(busy.Peak(), 1.5f * idle.Peak());
    EXPECT_LT(busy.Peak(), 1);
}

}  // namespace
