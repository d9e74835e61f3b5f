/*
 * Plays whole round trips between the merge board and a race, then checks what each side leaves
 * behind in saved counts, analytics, music, pop-ups and scene objects. A test seeds a save with
 * ReadyToRace, calls Start, moves through the race with `pilot`, and reads the results from the
 * interface, the game's shared state and the journal `heard`. Options and prefs are set before
 * Start, which takes them up. Taking from the journal empties it, so a check on music sees what
 * came since the last take, while the fixture stores analytics to let a report be asked for
 * repeatedly.
 */
#include <nlohmann/json.hpp>

#include "core/sound/SoundManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Queries.h"
#include "merge/hud/Transition.h"
#include "merge/leaderboard/Leaderboard.h"
#include "merge/road/EnvironmentManager.h"
#include "play/race/RaceTest.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/skipits/SkipItsController.h"

namespace race {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Initializer = RaceInitializerNorvale;
using Interstitials = services::InterstitialsAndBannerController;

/// From the main screen into a race, and back.
class RoundTrip : public RaceTest {
protected:
    /// The parameters of each report of that name so far.
    std::vector<json> Reports(const std::string& name) {
        // Take hands over just the entries since the last call, so they are moved into `_reports`
        // before the search. Without that store, asking for one name would lose the reports of all
        // the others.
        for (JournalEntry& entry : heard.Take("analytics")) _reports.push_back(std::move(entry));
        std::vector<json> found;
        for (const JournalEntry& entry : _reports)
            if (entry.name == name) found.push_back(json::parse(entry.details)["params"]);
        return found;
    }

    // Expects exactly one report over the whole test so far. With none, the failed expectation is
    // recorded first and `at(0)` then throws, which ends the test; with several, the first one is
    // returned.
    json OnlyReport(const std::string& name) {
        const std::vector<json> found = Reports(name);
        EXPECT_EQ(Count(found), 1) << name;
        return found.at(0);
    }

    // Returns every active index rather than the first, so ElementsAre(0) also proves that no
    // second city is left showing.
    static std::vector<int> CitiesShown() {
        std::vector<int> shown;
        const auto& cities = merge::EnvironmentManager::Instance().environments;
        for (int i = 0; i < Count(cities); ++i)
            if (cities[i]->IsActiveSelf()) shown.push_back(i);
        return shown;
    }

    /// Every driver has one row, and those who finished up to the player come first, in their order.
    static void ExpectRowsInFinishingOrder() {
        const RaceProfiles& entrants = RaceController::Instance()->Profiles();
        // The ranking also holds texts that are no names, such as levels. Dropping whatever
        // matches no entrant leaves the names in row order, so that an index into the list can
        // stand for a place.
        std::vector<std::string> names = TextsOf("RaceWinCanvas/Ranking");
        std::erase_if(names, [&](const std::string& text) {
            return std::ranges::none_of(entrants, [&](const RaceEntrant& each) { return each.profile.name == text; });
        });
        for (const auto& [car, profile] : entrants) {
            EXPECT_THAT(names, Contains(profile.name).Times(1));
            const int place = RaceController::CarsPodiumPositions().at(car);
            // Rows are fixed just for places 1 up to the player's. If the player came third,
            // places 1 to 3 must be at indexes 0 to 2, while a car with place 0 or 4 need only
            // appear once somewhere.
            if (place == 0 || place > app::RacePilot::Place()) continue;
            EXPECT_EQ(At(names, place - 1), profile.name);
        }
    }

    /// Whether the car gets past its own top speed within a second of the start.
    bool StartsBoosted() {
        const float topSpeed = Player().TargetMaxSpeed();
        pilot.WaitForStart();
        Wait(1);
        return Player().CurrentMaxSpeed() > topSpeed + 1;
    }

private:
    std::vector<JournalEntry> _reports;
};

TEST_F(RoundTrip, AWinPaysOnceAndOpensATileAndTheNextCity) {
    options.publisher.ads = sdk::AdsMode::Placeholder;
    Start(ReadyToRace(3, 4));
    // Three wins still show city 0. The fourth, won below, brings city 1.
    EXPECT_THAT(CitiesShown(), ElementsAre(0));
    int obstaclesHit = 0, crashes = 0;
    // IsPlayer adds 0 or 1, so these counters hold the player's own hits. They are compared later
    // with the figures in the raceCompleted report.
    DynamicObstaclesController::OnCarHit.Add(
        [&](RaceCarController& car, auto&) { obstaclesHit += RaceController::IsPlayer(car); });
    CollisionsController::OnCarsCollided.Add(
        [&](RaceCarController& first, auto&, float) { crashes += RaceController::IsPlayer(first); });

    pilot.Enter();
    // The race runs on a shorter fixed step and its own render pipeline. Both have to be put back
    // on return, to 0.02 and "Merge", which the test of a loss checks.
    EXPECT_EQ(Time::FixedStep(), 0.015f);
    EXPECT_EQ(RenderPipeline::Active()->name, "Race");
    EXPECT_EQ(heard.TakeNames("music").back(), "RaceBG");
    Tap("NosPanel/Advert");
    Wait(2.1);
    EXPECT_TRUE(StartsBoosted());
    EXPECT_EQ(OnlyReport("raceStarted")["raceID"], 4);

    pilot.Weave(2);
    ASSERT_EQ(pilot.DriveToFinish(), 1);
    // Brackets the moment the results open: not yet 3.9 seconds after the finish, but there by
    // 4.9.
    Wait(3.9);
    EXPECT_FALSE(IsVisible("RaceWinCanvas"));
    Wait(1);
    // The canvas holds other texts too, so a superset is enough, but each of these must match to
    // the character, including the space in "Lv. 14" and the one before the plus.
    EXPECT_THAT(TextsOf("RaceWinCanvas"), IsSupersetOf({"YOU", "Lv.18", "Lv. 14", " + 750"}));
    ExpectRowsInFinishingOrder();

    Tap("RaceWinCanvas/Claim");
    pilot.Leave();
    const json report = OnlyReport("raceCompleted");
    EXPECT_EQ(report["rank"], 1);
    EXPECT_EQ(report["collided_obstacle"], obstaclesHit);
    EXPECT_EQ(report["collided_car"], crashes);
    EXPECT_EQ(OnlyReport("raceResultsShowed")["status"], "Win");
    EXPECT_EQ(Count(Reports("missionCompleted")), 1);
    const std::vector<json> transactions = Reports("currencyTransaction");
    // Other transactions may have been reported on the way. Those without a source count as an
    // empty one, so the sum takes in race rewards alone and shows that claiming and then leaving
    // pays a single time.
    EXPECT_EQ(
        std::ranges::count(transactions, "race_reward", [](const json& each) { return each.value("source", ""); }), 1);

    // Which pop-ups come depends on the number of wins: this fourth one brings the rating request
    // and not the garage, the third one the reverse.
    EXPECT_TRUE(IsVisible("TileUnlock_PopUp"));
    EXPECT_TRUE(IsVisible("RateUs_PopUp"));
    EXPECT_FALSE(IsVisible("GarageUnlock_PopUp"));
    EXPECT_THAT(CitiesShown(), ElementsAre(1));
    // The board's music starts with its scene, and goes on through the rest of the way back.
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("MergeBG"));

    // The counts are read after a restart, so they show what was saved and not just what was in
    // memory. The car goes from 3 wins to 4.
    Restart();
    EXPECT_EQ(core::CurrentCar()->winedRaceCount, 4);
    EXPECT_EQ(core::CurrentLevel().Race, 6);
    EXPECT_EQ(core::CurrentTiles()->activeTile, 7);
    EXPECT_EQ(Initializer::PlayedRaceAmount(), 1);
}

TEST_F(RoundTrip, ALossChangesNothingButTheCountsAndTheRaceCanBeRunAgain) {
    Start(ReadyToRace(2, -6));
    // Taken before the first race, to be compared with the board after both losses.
    const Board board = SavedBoard();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        pilot.Enter();
        pilot.DeclineBoost();
        EXPECT_FALSE(StartsBoosted());
        // The place is kept because the raceFailed report has to name the same one.
        const int place = pilot.DriveToFinish();
        ASSERT_GT(place, 1);
        Wait(5);
        ExpectRowsInFinishingOrder();
        pilot.Leave();

        // Reports gathers over the whole test, so the count grows with the attempts: 1 after the
        // first loss, 2 after the second.
        EXPECT_EQ(Count(Reports("raceFailed")), attempt);
        EXPECT_EQ(Reports("raceFailed").back()["rank"], place);
        EXPECT_EQ(core::CurrentLevel().ReplayAmount, attempt);
        EXPECT_EQ(Initializer::PlayedRaceAmount(), attempt);
    }

    EXPECT_EQ(core::CurrentCar()->winedRaceCount, 2);
    EXPECT_EQ(core::CurrentTiles()->activeTile, 6);
    // A superset, since the board may gain items while the test runs, but what stood there before
    // must still be there unchanged.
    EXPECT_THAT(SavedBoard(), IsSupersetOf(board));
    for (const char* popUp : {"TileUnlock_PopUp", "RateUs_PopUp", "GarageUnlock_PopUp"}) EXPECT_FALSE(IsVisible(popUp));
    EXPECT_EQ(Interstitials::Blockages(), services::EInterstitialShowStatus::CanShow);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_EQ(RenderPipeline::Active()->name, "Merge");
    // Inactive objects are counted as well, because a duplicate left by one of the two trips could
    // be hidden and would otherwise go unnoticed.
    EXPECT_EQ(Count(Scenes::FindAll<merge::Transition>(Search::IncludeInactive)), 1);
    EXPECT_EQ(Count(Scenes::FindAll<Velloc::FakeLeaderboard::Leaderboard>(Search::IncludeInactive)), 1);
}

TEST_F(RoundTrip, TheThirdWinAsksForAnInterstitialAndUnlocksTheGarage) {
    options.publisher.ads = sdk::AdsMode::Placeholder;
    SavedGame saved = ReadyToRace(2, 6);
    // Gives the save a single SkipIt. Using it for the boost must bring the amount to 0.
    saved.prefs = R"({"SkipIts_Amount": 1})";
    Start(saved);
    pilot.Enter();
    Tap("NosPanel/SkipIt");
    EXPECT_TRUE(StartsBoosted());
    EXPECT_EQ(*services::SkipItsController::Amount, 0);

    ASSERT_EQ(pilot.DriveToFinish(), 1);
    pilot.Leave();
    // The advert comes up after the return to the board, and the garage pop-up is checked once it
    // has been closed.
    WaitFor("AdvertCard");
    EXPECT_EQ(heard.TakeNames("advert").back(), "RaceWin");
    Tap("AdvertCard/Close");
    Wait(1);
    EXPECT_TRUE(IsVisible("GarageUnlock_PopUp"));
    EXPECT_FALSE(IsVisible("RateUs_PopUp"));
    EXPECT_THAT(CitiesShown(), ElementsAre(0));
}

TEST_F(RoundTrip, ClaimingTheNewTileLeavesTheGarageUnlockToOpenAndBreathe) {
    // Two moments for claiming the tile while the garage pop-up is already there, so that the
    // claim meets its animation at different points. Each pass starts the game afresh.
    for (const double claimAfter : {0.5, 1.5}) {
        Start(ReadyToRace(2, 6));
        ASSERT_EQ(pilot.Race(), 1);
        RunUntil([] { return CanTap("RaceWinCanvas/Claim"); }, 10);
        Tap("RaceWinCanvas/Claim");
        WaitFor("TileUnlock_PopUp");
        ASSERT_TRUE(IsVisible("GarageUnlock_PopUp"));
        Wait(claimAfter);
        Tap("TileUnlock_PopUp/Claim");
        Wait(1.5);

        const SceneObject& picture = *Find("GarageUnlock_PopUp/Prize");
        Vec2 smallest = ui::ScreenRect(picture)->size, largest = smallest;
        float mostOutOfSquare = 0;
        // Samples one second frame by frame. The smallest and largest sizes are kept per axis, so
        // that a picture stretched along one axis shows up in the difference of width and height.
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            Step();
            const Vec2 size = ui::ScreenRect(picture)->size;
            smallest = glm::min(smallest, size);
            largest = glm::max(largest, size);
            mostOutOfSquare = std::max(mostOutOfSquare, std::abs(size.x - size.y));
        }
        SCOPED_TRACE(fmt::format("claimed after {} s, the picture was {} to {} wide and {} to {} high", claimAfter,
                                 smallest.x, largest.x, smallest.y, largest.y));
        EXPECT_LT(mostOutOfSquare, 1);
        // The growth must pass 3 percent: a picture that is 200 wide at its smallest has to exceed
        // 206.
        EXPECT_GT(largest.x, smallest.x * 1.03f) << "it breathes";
        const Vec3 button = Find("GarageUnlock_PopUp/Claim")->LocalScale();
        // Compared exactly on all three axes, so the button has to end at its full scale and not
        // merely near it.
        EXPECT_THAT((std::array{button.x, button.y, button.z}), Each(1.f)) << "the button's scale";
    }
}

TEST_F(RoundTrip, AnInterstitialThatFallsDueInARaceWaitsForTheBoard) {
    options.publisher.ads = sdk::AdsMode::Placeholder;
    SavedGame saved = ReadyToRace(2, 6);
    saved.prefs = R"({"HasFirstRacePlayed": 2})";
    Start(saved);
    // Makes sure nothing else holds adverts back beforehand. Otherwise their absence during the
    // race would prove nothing.
    ASSERT_EQ(Interstitials::Blockages(), services::EInterstitialShowStatus::CanShow);
    pilot.Enter();
    pilot.DeclineBoost();
    pilot.WaitForStart();
    Interstitials::TriggerInterstitial(services::EInterstitialLocation::UpgradeScreen);
    Wait(2);
    EXPECT_FALSE(IsVisible("AdvertCard"));

    ASSERT_EQ(pilot.DriveToFinish(), 1);
    EXPECT_FALSE(IsVisible("AdvertCard"));
    pilot.Leave();
    WaitFor("AdvertCard");
    // The last advert is booked under "RaceWin", although the request made during the race named
    // UpgradeScreen.
    EXPECT_EQ(heard.TakeNames("advert").back(), "RaceWin");
}

TEST_F(RoundTrip, AWinAddsNoTileToAFullBoard) {
    SavedGame saved = ReadyToRace(5, 6);
    // With every tile already there, the win may leave neither a tile waiting to be opened nor a
    // pop-up announcing one.
    saved.tiles = core::TilesData::kMaxTiles;
    Start(saved);
    ASSERT_EQ(pilot.Race(), 1);
    pilot.Leave();
    EXPECT_EQ(core::CurrentTiles()->notOpenedTile, 0);
    EXPECT_FALSE(IsVisible("TileUnlock_PopUp"));
}

TEST_F(RoundTrip, OneSwitchRunsAtATimeAndAFailedOneIsOver) {
    Start(ReadyToRace(7));
    int loads = 0;
    // Added after Start, so that the load of the first scene is not counted.
    Scenes::OnLoaded.Add([&](const std::string&) { ++loads; });

    // The lower-case name matches no difficulty and logs one error. That failed switch must not
    // stay pending, or the "Challenging" call after it would be turned away.
    Initializer::OpenRaceScene("easy");
    EXPECT_EQ(Count(heard.TakeErrors()), 1);
    Initializer::OpenRaceScene("Challenging", 0);
    Wait(0.2);
    // Comes 0.2 seconds into the running switch and must be ignored altogether: no second load,
    // and the level and difficulty stay as the call before it set them.
    Initializer::OpenRaceScene("Easy");
    Wait(3);

    EXPECT_EQ(loads, 1);
    EXPECT_EQ(*Initializer::RaceLevel, 0);
    EXPECT_EQ(*Initializer::Difficulty, core::ERaceDifficulty::Challenging);
}

TEST_F(RoundTrip, TheGarageOpenedAsSoonAsTheBoardIsBackKeepsItsMusic) {
    Start(ReadyToRace(5, -6));
    // A loss, so that no pop-up stands over the garage's button.
    ASSERT_GT(pilot.Race(), 1);
    ASSERT_TRUE(RunUntil([] { return CanTap("RaceWinCanvas/Claim"); }, 6));
    // Drops the race's music, so that the list checked below begins with the way back.
    heard.TakeNames("music");
    Tap("RaceWinCanvas/Claim");

    ASSERT_TRUE(RunUntil([] { return CanTap("GarageButton"); }, 5));
    Tap("GarageButton");
    Wait(2);
    EXPECT_TRUE(IsVisible("GarageCanvas"));
    // The order matters: were the board's music to start after the garage's, it would replace it.
    // The check two seconds later that GarageBG still plays covers the same case.
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("MergeBG", "GarageBG"));
    EXPECT_TRUE(core::SoundManager::Instance->IsMusicPlaying("GarageBG"));
}

TEST_F(RoundTrip, ARaceOpenedStraightFromBootStillHandsBackToTheBoard) {
    // No board scene has run before this race, so the return has to set up by itself what a normal
    // trip would already have.
    options.scene = "RaceScene";
    Start(ReadyToRace(2, 6));
    pilot.DeclineBoost();
    pilot.WaitForStart();
    pilot.DriveToFinish();
    pilot.Leave();

    EXPECT_TRUE(CanTap("Tile0"));
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_EQ(heard.TakeNames("music").back(), "MergeBG");
    EXPECT_EQ(Count(Scenes::FindAll<merge::Transition>(Search::IncludeInactive)), 1);
    EXPECT_EQ(Count(Scenes::FindAll<Velloc::FakeLeaderboard::Leaderboard>(Search::IncludeInactive)), 1);
}

TEST_F(RoundTrip, TheRaceCarWearsThePlayersPartsAndLooks) {
    Start({.board = {{0, Body, 7}, {1, Tires, 25}, {2, Engine, 9, false}},
           .wins = 1,
           .patch = R"({"ObservableCarData": {"selectedColorIndex": 2, "selectedStickerIndex": 3}})"});
    pilot.Enter();

    // Body 7 and Tires 25 make 32, so a total of 33 has no room for the Engine's 9: the item
    // marked false does not count.
    EXPECT_EQ(Initializer::CarLevel(), 33);
    const SceneObject& car = Player().Object();
    for (const char* part : {"Body7", "Wheel25", "Sticker3"})
        EXPECT_TRUE(car.Find(part)->IsActiveInHierarchy()) << part;
    // The other variants exist on the car but must be inactive, which shows that a chosen part
    // replaces its siblings instead of joining them.
    for (const char* part : {"Body1", "Sticker2", "Underglow1"})
        EXPECT_FALSE(car.Find(part)->IsActiveInHierarchy()) << part;
    EXPECT_EQ(car.Find("Body7")->GetInChildren<MeshRenderer>()->SharedMaterial()->Name(), "paints/garage_2");
}

}  // namespace
}  // namespace race
