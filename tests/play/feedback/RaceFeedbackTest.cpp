/*
 * Checks the feedback of a race by its recorded ids and by its actual sound. Three of the tests
 * start a real race, raise single events through Tell, and compare the ids after each group with
 * Expect. The last two record the mix instead and measure its pitch, level and peak. Reading the
 * id record also empties it, so an Expect covers what came since the last reading.
 */
#include "engine/audio/Audio.h"
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "feedback/SoundEffectsConfig.h"
#include "play/race/RaceTest.h"
#include "race/car/RaceCarConfig.h"
#include "race/hazards/BoosterEffect.h"
#include "race/hazards/BoostersConfig.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstacleView.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "race/hud/RaceWinCanvas.h"
#include "support/Recording.h"

namespace {

using namespace engine;
using namespace race;
using testing::ElementsAre;
using Names = std::vector<std::string>;

class RaceFeedback : public RaceTest {
protected:
    /// Raises an event for the two controllers alone, so that the race doesn't act on it.
    template <class... Args>
    static void Tell(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        // Listeners are picked by their owner's scene path. type_identity_t keeps the arguments
        // out of deduction, so Args comes from the event alone and a plain 1 can be passed where
        // it takes a float.
        event.ForEach([&](const Owner& owner, const auto& listener) {
            if (owner && owner->Path().starts_with("Feedback")) listener(args...);
        });
    }

    void Expect(const Names& sounds, const Names& haptics, int line = __builtin_LINE()) {
        EXPECT_EQ(heard.TakeNames("sound"), sounds) << "line " << line;
        EXPECT_EQ(heard.TakeNames("haptic"), haptics) << "line " << line;
    }

    void StartQuietly() {
        StartRace(ReadyToRace(1));
        heard.Take("sound");
        heard.Take("haptic");
    }
};

TEST_F(RaceFeedback, EveryCarHasAnEngineAndTheCountdownBeeps) {
    Start(ReadyToRace(1));
    pilot.Enter();
    pilot.DeclineBoost();
    const Names before = heard.TakeNames("sound");
    EXPECT_THAT(before, testing::Contains("PlayerEngine").Times(1));
    // One engine for the player and five for the rivals. The pattern allows four ids, so at least
    // two rivals share one.
    EXPECT_THAT(before, testing::Contains(testing::MatchesRegex("NpcEngine[0-3]")).Times(5));

    heard.Take("haptic");
    pilot.WaitForStart();
    Names beeps = heard.TakeNames("sound");
    // The crown can sound whenever the lead changes, so it is taken out before the exact
    // comparison.
    std::erase(beeps, "Crown");
    EXPECT_THAT(beeps, ElementsAre("Countdown3", "Countdown2", "Countdown1", "Countdown0"));
    EXPECT_THAT(heard.TakeNames("haptic"), ElementsAre("LightImpact", "MediumImpact", "HeavyImpact"));
}

TEST_F(RaceFeedback, KnocksAreFeltByTheirStrengthAndOnlyThePlayers) {
    StartQuietly();
    RaceCarController& player = Player();
    RaceCarController& rival = *Cars()[1];
    const auto obstacle = SceneObject::CreateInactive("Obstacle").Add<DynamicObstacleView>();
    obstacle->rigidbodyCached = obstacle->Object().Add<Rigidbody>();

    // Impact grades crashes and landings, mass grades obstacles. The first two rows sit on either
    // side of a limit: 0.32 and 1.99 are still light, 0.33 and 2 are already medium.
    const struct {
        float impact, mass;
        const char* preset;
    } bands[] = {{0.32f, 1.99f, "LightImpact"}, {0.33f, 2, "MediumImpact"}, {0.66f, 3, "HeavyImpact"}};
    for (const auto& band : bands) {
        obstacle->rigidbodyCached->mass = band.mass;
        Tell(CollisionsController::OnCarsCollided, player, rival, band.impact);
        Tell(CollisionsController::OnCarsCollided, rival, player, band.impact);
        Tell(DynamicObstaclesController::OnCarHit, player, *obstacle);
        Tell(player.OnLanded, band.impact);
        Expect({"CarCrash", "CarCrash", "ObstacleHit", "PlayerLanded"}, Names(4, band.preset));
    }
    // A soft landing is felt but not heard: 0.19 gives no PlayerLanded, while 0.32 above did.
    Tell(player.OnLanded, 0.19f);
    Expect({}, {"LightImpact"});

    Tell(CollisionsController::OnCarsCollided, rival, *Cars()[2], 1);
    Tell(DynamicObstaclesController::OnCarHit, rival, *obstacle);
    Tell(rival.OnLanded, 1);
    Expect({}, {});
}

TEST_F(RaceFeedback, TheLeadTheFinishAndTheResultsAreHeard) {
    StartQuietly();
    Tell(RaceController::OnLeaderChanged, *Cars()[1]);
    Tell(RaceController::OnCarCrossedFinishLine, *Cars()[1], 1);
    Expect({}, {});
    Tell(RaceController::OnLeaderChanged, Player());
    Tell(RaceController::OnCarCrossedFinishLine, Player(), 1);
    Expect({"Crown", "CrowdCheering"}, {"Success"});
    Tell(RaceController::OnCarCrossedFinishLine, Player(), 2);
    Expect({}, {"Warning"});

    Tell(RaceWinCanvas::OnFinishPanelOpen, true);
    Tell(RaceWinCanvas::OnWinCupOpen);
    Tell(RaceWinCanvas::OnFinishPanelOpen, false);
    Expect({"Win", "Cup", "Lose"}, {});
}

TEST_F(RaceFeedback, EveryBoosterWithEffectsIsHeardAndFeltByThePlayerAlone) {
    StartQuietly();
    // The lookup with at() throws for a type missing here, so a configured booster of another type
    // fails the test until it gets an entry.
    const std::map<EBoosterType, Names> haptics{{EBoosterType::Accelerate, {"Success"}},
                                                {EBoosterType::Decelerate, {"Failure"}},
                                                {EBoosterType::Side, {"MediumImpact"}}};
    for (const auto& booster : Scenes::Find<BoostersController>()->_config->boostersConfigs) {
        SCOPED_TRACE(booster->id);
        Tell(BoostersController::OnBoosterActivated, BoosterEffectAccelerate(Cars()[1], booster));
        Tell(BoostersController::OnBoosterActivated, BoosterEffectAccelerate(Player(), booster));
        // Both cars have activated the booster by now, so a single sound means that the rival's
        // was ignored. Take empties the list, which leaves just the haptics for Expect.
        EXPECT_EQ(heard.Take("sound").size(), 1u);
        Expect({}, haptics.at(booster->type));

        booster->applyEffects = false;
        Tell(BoostersController::OnBoosterActivated, BoosterEffectAccelerate(Player(), booster));
        Expect({}, {});
    }
}

TEST_F(RaceFeedback, ThePlayersEngineRisesWithItsSpeed) {
    // The clip's lowest line at full pitch.
    constexpr float kEngineHertz = 200;
    SavedGame saved = ReadyToRace(1);
    // Music off here and the other effects at zero volume below leave the engine alone in the mix,
    // which the pitch search needs.
    saved.patch = R"({"Settings": {"isMusicActive": false}})";
    Start(saved);
    for (auto& sound : Configs::Load<feedback::SoundEffectsConfig>("SoundEffectsConfig")->soundEffectData)
        if (sound.id != "PlayerEngine") sound.volume = 0;
    pilot.Enter();
    pilot.DeclineBoost();
    Audio::SetOutput(AudioOutput::Loopback);
    pilot.WaitForStart();

    for (const float share : {0.4f, 0.7f, 0.95f}) {
        Time::SetScale(1);
        pilot.DriveUntil([&] { return Player().Velocity() >= share * Player().config->maxSpeed; });
        // With the game's time stopped the car keeps its speed, and the sound goes on.
        Time::SetScale(0);
        Wait(0.1);
        // Throws away what was recorded while the speed was still changing; the next second holds
        // one steady pitch.
        Audio::TakeRecording();
        Wait(1);
        // At 0.7 of the top speed this expects 200 * 0.7 = 140 Hz, and the search ends near 196,
        // short of the octave at 280. Above the top speed the expected pitch stays at 200.
        const float expected = kEngineHertz * std::min(Player().Velocity() / Player().config->maxSpeed, 1.0f);
        const Recording engine = Recording::OfStereo(Audio::TakeRecording());
        EXPECT_NEAR(engine.StrongestPitch(40, static_cast<int>(1.4f * expected)), expected, 3) << share;
    }
}

TEST_F(RaceFeedback, AWholeRaceIsAudibleAndDoesNotClip) {
    Start(ReadyToRace(1));
    Audio::SetOutput(AudioOutput::Loopback);
    pilot.Enter();
    pilot.DeclineBoost();
    pilot.WaitForStart();
    pilot.Weave(1);
    pilot.DriveToFinish();
    pilot.DriveUntil([] { return IsVisible("RaceWinCanvas"); });
    Wait(3);
    // Taken once, as both sides are cut from the same recording. Checking them apart keeps a
    // silent or clipped channel from hiding behind the other.
    const std::vector<float> mix = Audio::TakeRecording();
    for (const auto side : {Recording::Side::Left, Recording::Side::Right}) {
        const Recording race = Recording::OfStereo(mix, side);
        EXPECT_GT(race.Level(), 0.02f);
        EXPECT_LT(race.Peak(), 1);
    }
}

}  // namespace
