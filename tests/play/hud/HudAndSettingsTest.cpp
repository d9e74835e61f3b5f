/*
 * Drives the main screen by the names of its objects and checks the city and race counter, the
 * gauge, the sliding controls, the settings switches, the skip-it counter, the older main screen
 * and the transition. Start sets up a saved game for each case, and Restart loads it again to
 * prove that a change was kept. Texts are read through Reads, and component fields through The,
 * which finds hidden components too. Where an action logs errors, the test takes them from heard
 * and matches them.
 */
#include "core/screens/CanvasManager.h"
#include "merge/hud/LevelCounterComponent.h"
#include "merge/hud/MainCanvas.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "merge/hud/SpeedoMeterComponent.h"
#include "merge/hud/Transition.h"
#include "merge/road/EngineControl.h"
#include "play/hud/HudTest.h"
#include "services/skipits/SkipItsController.h"

using testing::ElementsAre;

namespace {

using Hud = HudTest;

TEST_F(Hud, ShowsTheCityItsRacesTheCoinsAndTheGauge) {
    // The expected ticks equal the wins modulo four: 7 gives 3, 17 gives 1 and 20 gives 0, where a
    // new city starts with none. The last case has parts of level 21 and fills the gauge
    // completely.
    const struct {
        int wins, partLevel;
        std::string city;
        int ticks;
        float gauge;
    } cases[] = {{7, 1, "DUNE RIDGE", 3, 0.19248f}, {17, 10, "NEON CITY", 1, 0.5748f}, {20, 21, "PORT AZURE", 0, 1}};
    for (const auto& c : cases) {
        Start({.board = Car(c.partLevel, c.partLevel, c.partLevel), .coins = 1500, .wins = c.wins});
        EXPECT_TRUE(Reads("Hud/City", c.city));
        EXPECT_TRUE(Reads("Hud/Coins", "1.50K"));
        EXPECT_TRUE(Reads("Speedometer", "30"));
        EXPECT_EQ(std::ranges::count_if(The<merge::LevelCounterComponent>()._raceDoneTicks,
                                        [](const auto& tick) { return tick->IsActiveSelf(); }),
                  c.ticks);
        EXPECT_NEAR(The<merge::SpeedoMeterComponent>()._speedoMeterIMG->FillAmount(), c.gauge, 1e-4);
    }
}

TEST_F(Hud, ControlsLeaveTheScreenAndComeHomeHoweverTheirSlidesAreCutShort) {
    Start({.wins = 3});
    const auto race = Find("MainRaceButton")->Get<merge::NewRaceButtonComponent>();
    auto& ticks = The<merge::LevelCounterComponent>();
    const auto places = [&] { return std::pair(race->Object().Position().x, ticks.Object().Position().x); };
    const auto home = places();

    // The short waits turn the controls round in mid-slide, in both directions. Only the last one,
    // half a second, is long enough for the slide out to finish, so only there is the place off
    // screen checked.
    for (const double seconds : {0.1, 0.05, 0.2, 0.5}) {
        race->CloseRaceButton();
        ticks.CloseLevelCounter();
        Wait(seconds);
        if (seconds > 0.3) {
            for (engine::SceneObject* control : {&race->Object(), &ticks.Object()})
                EXPECT_GE(engine::ui::RectTransform::Of(*control).WorldRect().min.x, engine::kScreenWidth);
        }
        race->OpenRaceButton();
        ticks.OpenLevelCounter();
        Wait(seconds);
    }
    // The comparison is exact, so any drift picked up from an interrupted slide would fail it.
    EXPECT_EQ(places(), home);
}

TEST_F(Hud, EachSettingFlipsIsReportedAndIsKept) {
    // The member pointer lets one loop check the saved flag of each setting.
    const struct {
        std::string row, source, logged;
        bool core::SettingsData::*isOn;
    } cases[] = {
        {"Music", "music", "MusicSwitchButton", &core::SettingsData::isMusicActive},
        {"Sound", "sound", "SoundSwitchButton", &core::SettingsData::isSoundActive},
        {"Vibration", "haptic", "VibrationSwitchButton", &core::SettingsData::isHapticActive},
    };
    Start({});
    for (const auto& c : cases) {
        const std::string toggle = "SettingsCanvas/" + c.row + "/Switch";
        // The switch counts as on when its handle lies to the right of its centre.
        const auto showsOn = [&] { return CenterOf(toggle + "/Handle").x > CenterOf(toggle).x; };
        // Off comes first because a new save has every setting on. The second pass starts from
        // what the restart loaded, so it also proves that off was kept.
        for (const bool on : {false, true}) {
            SCOPED_TRACE(c.row + (on ? " on" : " off"));
            Open("SettingsOpenButton");
            EXPECT_EQ(showsOn(), !on);
            Open(toggle);
            EXPECT_EQ(showsOn(), on);
            // One flip logs exactly one error, which carries the button's name.
            EXPECT_THAT(heard.TakeErrors(), ElementsAre(c.logged));
            const auto report = Reported("settingsChange").at(0);
            EXPECT_EQ(report.at("source"), c.source);
            EXPECT_EQ(report.at("result"), on ? "on" : "off");

            Tap("SettingsCanvas/Close");
            // Closing the panel has to give the board back to the player.
            EXPECT_TRUE(CanTap("Tile0"));
            Restart();
            EXPECT_EQ(core::CurrentSettings().*c.isOn, on);
        }
    }
}

TEST_F(Hud, TheSoundSwitchSilencesTheEngine) {
    const auto isEngineHeard = [] { return The<merge::EngineControl>().engines.at(0)->IsEnabled(); };
    Start({});
    Open("SettingsOpenButton");
    // The first tap turns the sound off and the second turns it on again, and the engine's audio
    // source must follow at once.
    for (const bool on : {false, true}) {
        Tap("SettingsCanvas/Sound");
        EXPECT_EQ(isEngineHeard(), on);
    }
    EXPECT_THAT(heard.TakeErrors(), testing::Each("SoundSwitchButton"));
}

TEST_F(Hud, TheSkipItCounterShowsOnlyWhileThereAreSome) {
    Start({});
    EXPECT_FALSE(IsVisible("SkipItCounter"));
    services::SkipItsController::Add(1);
    EXPECT_TRUE(Reads("SkipItCounter", "1"));

    Restart();
    EXPECT_TRUE(Reads("SkipItCounter", "1"));
    // This spends the only skip-it, and at zero the counter goes away.
    Tap("Bin");
    EXPECT_FALSE(IsVisible("SkipItCounter"));

    Open("SettingsOpenButton");
    EXPECT_FALSE(IsVisible("AddSkipIt")) << "that one is for testers";
}

TEST_F(Hud, ASavedSkipItCountThatAnIntegerCannotHoldIsRefused) {
    // Cut down to 32 bits, 4294967297 would become 1 and 4294967300 would become 4, both
    // believable amounts, and 2147483648 is one more than the largest int. All three must read as
    // 0. A negative count fits, so it is loaded as it is, but the counter stays hidden.
    const struct {
        const char* saved;
        int amount;
        bool isRefused;
    } cases[] = {
        {"4294967297", 0, true}, {"4294967300", 0, true}, {"2147483648", 0, true}, {"-3", -3, false}, {"5", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The doubled braces are how fmt writes single ones, so the last case saves
        // {"SkipIts_Amount": 5}.
        Start({.prefs = fmt::format(R"({{"SkipIts_Amount": {}}})", c.saved)});
        EXPECT_EQ(*services::SkipItsController::Amount, c.amount);
        EXPECT_EQ(IsVisible("SkipItCounter"), c.amount > 0);
        if (c.amount > 0) {
            EXPECT_TRUE(Reads("SkipItCounter", std::to_string(c.amount)));
        }
        // Exactly one error may name the key, and any other must be about the save that was set
        // aside.
        if (c.isRefused) {
            // With the backups of the run before, the whole save gives way with the preferences, and is kept.
            EXPECT_THAT(heard.TakeErrors(),
                        testing::AllOf(testing::Contains(testing::HasSubstr("SkipIts_Amount")).Times(1),
                                       testing::Each(testing::AnyOf(testing::HasSubstr("SkipIts_Amount"),
                                                                    testing::HasSubstr("kept as save.json.newer")))));
        }
    }
}

TEST_F(Hud, TheOlderMainScreenPulsesItsPromptAndLeadsToTheSettings) {
    Start({});
    auto& screen = The<merge::MainCanvas>();
    screen.Object().SetActive(true);
    // Opening a second time must reach the same peak of 1.2 and not grow from the scale the first
    // pulse left.
    for (int opening = 0; opening < 2; ++opening) {
        screen.OnOpen();
        Wait(2);
        EXPECT_NEAR(screen.TapToStart->LocalScale().x, 1.2f, 0.01f);
    }
    screen.OpenSettings();
    EXPECT_TRUE(IsVisible("SettingsCanvas"));
}

TEST_F(Hud, TheTransitionCoversTheScreenAtOnceWithATip) {
    Start({});
    core::CanvasManager::Instance().OpenCanvasById(core::CanvasID::Transition);
    // Asked before any time passes, because the cover must block taps from the start and not only
    // once it has faded in.
    EXPECT_FALSE(CanTap("MainRaceButton"));
    Wait(0.5);
    // The choice of tip is left open; it only has to be one from the list.
    EXPECT_THAT(The<merge::Transition>().texts, testing::Contains(The<merge::Transition>().text->Text()));
}

}  // namespace
