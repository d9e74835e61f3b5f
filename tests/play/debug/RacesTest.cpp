/*
 * Checks the menu's time controls and the race launcher against a running game. The time tests
 * change the scale by tapping and measure the effect on a falling ball, a rival's progress or the
 * physics step. The launcher tests type a level, cycle difficulty or scenery, and read which race,
 * if any, came of it.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "play/debug/DebugTest.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/scenery/EnvironmentController.h"

using namespace engine;
using race::EnvironmentController;
using race::RaceInitializerNorvale;

using DebugRaces = DebugTest;

TEST_F(DebugRaces, TheTimeMachinePausesStepsAndRestoresARace) {
    Start({});
    LaunchRace("1");
    Gesture("F1");

    const auto rivalProgress = [] { return race::RaceController::CarsNpc().front()->Progress(); };
    // Half a second by the test's clock, not the game's, so the distance shows how fast game time
    // ran. Each call drops a new ball from 1000.
    const auto fallInHalfASecond = [this] {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition({0, 1000, 0});
        ball.Add<SphereCollider>();
        ball.Add<Rigidbody>();
        Wait(0.5);
        return 1000 - ball.Position().y;
    };
    const float usualFall = fallInHalfASecond();
    ASSERT_GT(usualFall, 1);

    Tap("DebugMenu/MuchFaster");
    Tap("DebugMenu/Pause");
    EXPECT_EQ(TextOf("DebugMenu/Pause"), "▷");
    const double pausedAt = rivalProgress();
    EXPECT_EQ(fallInHalfASecond(), 0);
    EXPECT_EQ(rivalProgress(), pausedAt);

    Tap("DebugMenu/Pause");
    EXPECT_EQ(TextOf("DebugMenu/TimeScale"), "Current Time Scale:2.00");
    // A fall grows with the square of time. At scale 2, half a second holds one second of game
    // time, so the ball falls four times as far.
    EXPECT_NEAR(fallInHalfASecond(), 4 * usualFall, usualFall);

    // Faster adds 0.25, so ending at 0.25 means that the slower keys had stopped at 0. From 2,
    // they would otherwise have gone below it.
    for (const char* key : {"MuchSlower", "Slower", "MuchSlower", "Faster"}) Tap(std::string("DebugMenu/") + key);
    EXPECT_EQ(Time::Scale(), 0.25f);
    for (int i = 0; i < 3; ++i) Tap("DebugMenu/Faster");
    EXPECT_NEAR(fallInHalfASecond(), usualFall, 0.2f * usualFall);
    EXPECT_GT(rivalProgress(), pausedAt);

    Tap("OpenRaceLauncher");
    EXPECT_FALSE(IsVisible("RaceLauncher"));
}

TEST_F(DebugRaces, TheTimeMachineFollowsTheScaleThatAnAdvertSets) {
    options.publisher.ads = sdk::AdsMode::Placeholder;
    Start(ReadyToRace(1));
    pilot.Enter();
    Gesture("F1");
    Tap("DebugMenu/MuchFaster");
    Tap("DebugMenu/MuchFaster");
    // The physics step grows with the scale, so dividing by the scale gives the step at normal
    // speed.
    const float stepAtOne = Time::FixedStep() / Time::Scale();
    Tap("DebugMenu/Pause");
    ASSERT_EQ(TextOf("DebugMenu/TimeScale"), "Current Time Scale:0.00");
    Tap("DebugMenu/Close");

    // The boost's advert sets the scale back to 1 when it has been watched.
    Tap("NosPanel/Advert");
    Wait(2.1);
    ASSERT_EQ(Time::Scale(), 1);
    Gesture("F1");
    EXPECT_EQ(TextOf("DebugMenu/TimeScale"), "Current Time Scale:1.00");
    EXPECT_EQ(TextOf("DebugMenu/Pause"), "▯▯");
    EXPECT_FLOAT_EQ(Time::FixedStep(), stepAtOne);

    // Pausing now must remember the advert's 1, not the faster scale from before. One tap on
    // Faster then gives 1.25.
    Tap("DebugMenu/Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("DebugMenu/Pause");
    Tap("DebugMenu/Faster");
    EXPECT_EQ(Time::Scale(), 1.25f);
    EXPECT_EQ(TextOf("DebugMenu/TimeScale"), "Current Time Scale:1.25");
}

TEST_F(DebugRaces, TheLauncherStartsAnyRace) {
    // Players count races from 1 and the index from 0, so "18" is index 17. "0" gives the save's
    // next race, index 2 after two wins. A fifth tap on the difficulty goes from Impossible to
    // Easy, not back to None.
    const struct {
        const char* typed;
        int difficultyTaps, index;
        core::ERaceDifficulty difficulty;
    } cases[] = {
        {"1", 0, 0, core::ERaceDifficulty::None},
        {"0", 4, 2, core::ERaceDifficulty::Impossible},
        {"18", 5, 17, core::ERaceDifficulty::Easy},
        {"2147483647", 2, 2147483646, core::ERaceDifficulty::Normal},
    };
    for (const auto& c : cases) {
        Start({.wins = 2});
        OpenTool("OpenRaceLauncher");
        for (int i = 0; i < c.difficultyTaps; ++i) Tap("RaceLauncher/Difficulty");
        LaunchRace(c.typed);
        EXPECT_FALSE(IsVisible("DebugMenu"));
        EXPECT_EQ(*RaceInitializerNorvale::RaceLevel, c.index);
        EXPECT_EQ(*RaceInitializerNorvale::Difficulty, c.difficulty);
    }
}

TEST_F(DebugRaces, ALevelThatIsNoRaceStartsNothing) {
    Start({});
    OpenTool("OpenRaceLauncher");
    // The last is the lowest int, where taking one off for the index would overflow.
    for (const char* typed : {"", "x", "1.5", "-1", "-2147483648"}) {
        Retype("RaceLauncher/Level", typed);
        Tap("RaceLauncher/Race");
        Wait(1);
        // Stops at the first failure, as later rounds need the launcher still on screen.
        ASSERT_EQ(Scenes::CurrentName(), "GameScene") << typed;
    }
}

TEST_F(DebugRaces, ATrackTakesAnySceneryUntilTheChoiceIsCycledAway) {
    const char* const sceneries[] = {"Harbour", "Desert", "Alpine", "Blossom", "Neon", "BlockOut", ""};
    int taps = 0;
    for (const std::string scenery : sceneries) {
        Start({});
        OpenTool("OpenRaceLauncher");
        // Round n taps n times from a fresh start. The seventh tap goes past the last scenery and
        // removes the choice, so the track shows its own, Desert.
        for (int i = ++taps; i > 0; --i) Tap("RaceLauncher/Scenery");
        EXPECT_EQ(Prefs::HasKey("DebugEnvironment"), !scenery.empty());
        LaunchRace("6");
        EXPECT_EQ(*EnvironmentController::CurrentId, scenery.empty() ? "Desert" : scenery);
    }
}
