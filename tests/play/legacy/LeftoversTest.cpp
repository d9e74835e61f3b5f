/*
 * Plays through the screens, buttons and scene changes of the legacy namespace by tapping them in
 * a running game. A test starts the game in a chosen state, often opens a screen from the menu
 * behind LeftoversButton, and compares the visible texts with the coins, levels, rank and log
 * lines behind them. Where only the output of one action counts, what was heard earlier is taken
 * away first.
 */
#include "engine/storage/Prefs.h"
#include "legacy/board/RaceButtonComponent.h"
#include "legacy/board/UpgradeButton.h"
#include "legacy/results/DailyRewards.h"
#include "legacy/results/FadeToWhite.h"
#include "legacy/results/WinScreen.h"
#include "merge/road/CarRank.h"
#include "merge/road/EnemyEventManagerB.h"
#include "play/board/BoardTest.h"

namespace legacy {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

/// The older screens and controls of "LegacyScene".
class Leftovers : public BoardTest {
protected:
    // Set before Start, which boots the scene named here. A test can still put another in its
    // place, as the redirect test does.
    Leftovers() { options.scene = "LegacyScene"; }

    void Open(const std::string& entry) {
        Tap("LeftoversButton");
        Wait(0.5);
        Tap("Leftovers_PopUp/" + entry);
    }

    void CloseWorldRanking() {
        Wait(1);
        Tap("Leaderboard_PopUp/Close");
        Wait(1);
    }

    // Reads the rank from the prefs, not from a label, so it is the stored value that is compared.
    // A smaller number is a better rank.
    static int WorldRank() { return Prefs::GetInt(merge::CarRank::PlayerRankKey); }
    // An overtake would change the world rank by itself, so tests that measure how far a screen
    // moves the rank switch the manager off first.
    static void HoldOvertakes() { merge::EnemyEventManagerB::Instance().SetEnabled(false); }
};

// The win has two separate effects: the rank improves while the screen is still open, but the race
// and mission counters move only when Claim is tapped.
TEST_F(Leftovers, TheWinScreenCountsTheWinAtItsClaim) {
    Start({});
    HoldOvertakes();
    const int rank = WorldRank(), mission = core::CurrentLevel().Race;
    Open("Win");
    EXPECT_THAT(TextsOf("WinScreen/Prize"), ElementsAre("+500"));
    EXPECT_THAT(TextsOf("WinScreen/YourTime/Time"), ElementsAre("41.50 S"));
    EXPECT_THAT(TextsOf("WinScreen/RivalTime/Time"), ElementsAre("43.81 S"));

    // These two waits bracket the moment of the rank change: nothing has happened after 4.2
    // seconds, and 0.2 seconds later the player is 200 to 249 places better. Claim must still be
    // hidden at the first check.
    Wait(4.2);
    EXPECT_EQ(WorldRank(), rank);
    EXPECT_FALSE(IsVisible("WinScreen/Claim"));
    EXPECT_NEAR(CenterOf("WinScreen/Maps").x, kScreenWidth / 2, 1);
    Wait(0.2);
    EXPECT_THAT(rank - WorldRank(), AllOf(Ge(200), Le(249)));
    EXPECT_EQ(core::CurrentCar()->winedRaceCount, 0);

    CloseWorldRanking();
    // Fetched while the screen is open, as its fields are read again after the claim has closed
    // it.
    const Ref<WinScreen> screen = Scenes::Find<WinScreen>();
    Tap("WinScreen/Claim");
    EXPECT_EQ(core::CurrentCar()->winedRaceCount, 1);
    EXPECT_EQ(core::CurrentLevel().Race, mission + 1);
    EXPECT_FALSE(screen->isOpen);
    // The claim also puts the panels back at their starting places: the ranking in the middle,
    // fillGO one screen width to the side.
    EXPECT_EQ(screen->leaderboard->LocalPosition().x, 0);
    EXPECT_EQ(screen->fillGO->LocalPosition().x, kScreenWidth);
}

TEST_F(Leftovers, TheWinScreenCanBeClaimedPastItsListOfPrizes) {
    Start({});
    // The screen has not been opened yet, so the search has to include inactive objects. The
    // prizes must be replaced before Open, as the screen shows its prize on opening.
    const Ref<WinScreen> screen = Scenes::Find<WinScreen>(Search::IncludeInactive);
    screen->winPrizes = {10, 20};
    core::CurrentLevel().Race = 2;
    Open("Win");
    EXPECT_THAT(TextsOf("WinScreen/Prize"), ElementsAre("+20"));
    WaitFor("WinScreen/Claim");

    CloseWorldRanking();
    screen->UnlockMap->SetActive(true);
    Wait(1);
    Tap("UnlockMap/Claim");
    EXPECT_FALSE(IsVisible("UnlockMap"));
}

// Losing makes the rank number larger by 50 to 99, while the mission and the count of races won
// stay as they were, even after the claim.
TEST_F(Leftovers, TheLoseScreenCostsPlacesButNoProgress) {
    Start({});
    HoldOvertakes();
    const int rank = WorldRank(), mission = core::CurrentLevel().Race;
    Open("Lose");
    EXPECT_THAT(WorldRank() - rank, AllOf(Ge(50), Le(99)));
    CloseWorldRanking();

    std::string places;
    // Joins the rows in their order in the scene and marks the player's with a star, so one string
    // checks the numbering and the player's fourth place among six rows together.
    for (const Ref<SceneObject>& row : Find("LoseScreen/Ranking")->Children())
        places += row->Find("Rank")->Get<ui::Label>()->Text() + (row->Name() == "PlayerRow" ? "* " : " ");
    EXPECT_EQ(places, "1 2 3 4* 5 6 ");

    Tap("LoseScreen/Claim");
    EXPECT_THAT(heard.TakeLog("info"), Contains(fmt::format("Mission Fail : {}", mission)));
    EXPECT_FALSE(IsVisible("LoseScreen"));
    EXPECT_EQ(core::CurrentLevel().Race, mission);
    EXPECT_EQ(core::CurrentCar()->winedRaceCount, 0);
}

TEST_F(Leftovers, TheDailyGiftOnlyLogsAndTheFlashClearsItself) {
    Start({});
    Open("Daily");
    Wait(0.5);
    const Ref<DailyRewards> daily = Scenes::Find<DailyRewards>();
    // Clears the log of what starting and opening wrote, so that the two claims must account for
    // exactly the lines "12" and "0".
    heard.Take("log");
    Tap("DailyRewards/Claim");
    daily->YearOfDayCurrent = 12;
    Tap("DailyRewards/Claim");
    EXPECT_THAT(heard.TakeLog("info"), ElementsAre("12", "0"));
    Tap("DailyRewards/Close");
    EXPECT_FALSE(daily->isOpen);

    Open("Flash");
    const Ref<FadeToWhite> flash = Scenes::Find<FadeToWhite>();
    // The flash is fully white 0.3 seconds after it is chosen and fully clear by 0.3 + 0.75 = 1.05
    // seconds. Only its alpha ends there: isOpen stays true.
    Wait(0.3);
    EXPECT_EQ(flash->cg->Alpha(), 1);
    Wait(0.75);
    EXPECT_EQ(flash->cg->Alpha(), 0);
    EXPECT_TRUE(flash->isOpen);
}

TEST_F(Leftovers, TheBoxUpgradeEndsItsHintAndThenNeedsBetterParts) {
    Start(
        {.board = {{0, Engine, 3}, {1, Body, 2}, {2, Tires, 2}}, .coins = 9000, .boxLevel = 1, .areHintsDone = false});
    Open("Upgrades");
    EXPECT_TRUE(IsVisible("OldUpgrades/Hint"));
    // With the hint showing, this first tap only puts the hint away: the box level is still 1
    // afterwards. The next tap is the one that costs 500 coins and raises it to 2.
    Tap("OldUpgrades/BoxUpgrade/Buy");
    EXPECT_FALSE(IsVisible("OldUpgrades/Hint"));
    EXPECT_EQ(core::CurrentUIData()->boxLevel, 1);

    const std::int64_t before = Coins();
    Tap("OldUpgrades/BoxUpgrade/Buy");
    EXPECT_EQ(before - Coins(), 500);
    EXPECT_THAT(TextsOf("OldUpgrades/BoxUpgrade"), ElementsAre("BOX", "LEVEL", "2", "1500"));

    // The body on the board is of level 2 and the next box level asks for 3. The advert is refused
    // like the coins are, so it can't be used to get round the requirement, and no advert is
    // heard. The message has to vanish before the second pass, or that pass could find the old
    // one.
    for (const std::string control : {"Buy", "Advert"}) {
        Tap("OldUpgrades/BoxUpgrade/" + control);
        EXPECT_THAT(TextsOf("OldUpgrades/BoxError"), ElementsAre("Body Level 3 Required"));
        Wait(1.6);
        EXPECT_FALSE(IsVisible("OldUpgrades/BoxError"));
    }
    EXPECT_EQ(core::CurrentUIData()->boxLevel, 2);
    EXPECT_THAT(heard.TakeNames("advert"), IsEmpty());
}

TEST_F(Leftovers, UpgradesCostCoinsOrAnAdvert) {
    Start({.coins = 1200});
    Open("Upgrades");
    for (const std::string card : {"Income", "Click", "Click"}) Tap("OldUpgrades/" + card + "Upgrade/Buy");
    // The three taps take 1000 of the 1200 coins between them.
    EXPECT_EQ(Coins(), 200);

    for (const std::string card : {"Box", "Income", "Click"}) {
        Tap("OldUpgrades/" + card + "Upgrade/Advert");
        Wait(2.1);
    }
    // The names come in the order of the taps. The box card's advert goes by RV_PartUpgrade,
    // unlike the other two, which carry the name of their card.
    EXPECT_THAT(heard.TakeNames("advert"), ElementsAre("RV_PartUpgrade", "RV_IncomeUpgrade", "RV_ClickUpgrade"));
    const auto levels = core::CurrentUIData();
    EXPECT_THAT((std::array{levels->boxLevel, levels->incomeMultipler, levels->clickMultipler}), ElementsAre(1, 3, 3));
}

TEST_F(Leftovers, ALevelPastThePriceListBuysNothing) {
    // So many coins rule out a lack of money as the reason why nothing is bought. Income starts
    // one below its last level and can be bought once, 24 to 25; click starts at its last level
    // and already reads "MAX".
    Start({.coins = 2'000'000'000, .patch = R"({"ObservableUIData": {"incomeMultipler": 24, "clickMultipler": 5}})"});
    Open("Upgrades");
    EXPECT_THAT(TextsOf("OldUpgrades/ClickUpgrade/Buy"), ElementsAre("MAX"));
    Tap("OldUpgrades/IncomeUpgrade/Buy");

    // The income button still shows the last price, as nothing has told it of the purchase.
    const std::int64_t before = Coins();
    for (const std::string control :
         {"IncomeUpgrade/Buy", "IncomeUpgrade/Advert", "ClickUpgrade/Buy", "ClickUpgrade/Advert"})
        Tap("OldUpgrades/" + control);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(core::CurrentUIData()->incomeMultipler, 25);
    EXPECT_EQ(core::CurrentUIData()->clickMultipler, 5);
    EXPECT_THAT(heard.TakeNames("advert"), IsEmpty());
}

TEST_F(Leftovers, TheRaceButtonRatesTheRaceByTheMissingUpgrades) {
    // The second race of a cycle asks for four upgrades.
    const struct {
        int wins, engine;
        const char* rating;
        float fill;
    } cases[] = {
        {1, 1, "IMPOSSIBLE", 0.25f}, {1, 2, "CHALLENGING", 1 / 3.0f}, {21, 4, "CHALLENGING", 1}, {1, 5, "EASY", 1}};
    // The expected fill is one divided by the upgrades still missing, where an engine of level 1
    // counts as none. Level 1 lacks four, giving 1/4; level 2 lacks three, giving 1/3; level 4
    // lacks one, giving 1; level 5 lacks none and is full as well. Wins of 1 and 21 both stand
    // second in a cycle.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine);
        Start({.board = {{0, Engine, c.engine}}, .wins = c.wins});
        const bool isEasy = c.engine == 5;
        EXPECT_THAT(TextsOf("RatedRaceButton/Rating"), ElementsAre(c.rating));
        EXPECT_NEAR(Scenes::Find<RaceButtonComponent>()->raceButtonFill->FillAmount(), c.fill, 1e-3);
        EXPECT_EQ(IsVisible("RatedRaceButton/Exclamation"), isEasy);
        Tap("RatedRaceButton");
        Wait(0.4);
        // The warning opens only for a race that is not easy, so only then is there a pop-up to
        // close.
        EXPECT_EQ(IsVisible("RaceDifficulty_PopUp"), !isEasy);
        if (!isEasy) Tap("RaceDifficulty_PopUp/Close");
        EXPECT_FALSE(IsVisible("RaceDifficulty_PopUp"));
    }
}

TEST_F(Leftovers, TheRaceButtonWakesWithItsHintOnceTheRaceIsEasy) {
    // Two engines of level 2 make the race too hard at first, and the button doesn't answer.
    // Merging them by the drag below gives the engine that makes it easy, which brings the hint
    // and the level-up pop-up.
    Start({.board = {{0, Engine, 2}, {1, Engine, 2}}, .wins = 20, .areHintsDone = false});
    Tap("RatedRaceButton");
    Wait(0.4);
    EXPECT_FALSE(IsVisible("RaceDifficulty_PopUp"));

    // Drops the events of the start, so the statuses below are those of the button's own tutorial
    // step.
    heard.Take("analytics");
    Drag("Tile0", "Tile1");
    EXPECT_TRUE(IsVisible("RatedRaceButton/Hint"));
    Wait(3);
    Tap("CarLevelUp_PopUp/Claim");
    Wait(2);
    Tap("RatedRaceButton");
    EXPECT_FALSE(IsVisible("RatedRaceButton/Hint"));
    EXPECT_TRUE(core::CurrentTutorial().isRaceButonTutFinish);
    std::vector<std::string> statuses;
    for (const Json& event : TakeEvents("tutorialStep")) statuses.push_back(event["stepStatus"]);
    EXPECT_THAT(statuses, ElementsAre("started", "completed"));

    const Ref<SceneObject> button = Find("RatedRaceButton");
    const float home = button->Position().x;
    // The same menu entry works both ways: the first use moves the button 324 to the right, the
    // second brings it home.
    for (const float x : {home + 324, home}) {
        Open("Slide");
        Wait(0.4);
        EXPECT_NEAR(button->Position().x, x, 0.1);
    }
}

TEST_F(Leftovers, TheLevelManagerLoadsScenesByTheMissionCounter) {
    const struct {
        const char *control, *scene;
        int mission;
    } cases[] = {{"NextLevel", "OldBinScene", 3},
                 {"OpenLevel", "GameScene", 2},
                 {"RestartLevel", "LegacyScene", 2},
                 {"BonusLevel", "KartScene", 2}};
    for (const auto& c : cases) {
        // Every case boots afresh with the mission at 2, so none builds on the one before. Only
        // NextLevel raises the counter; the other three load their scene and leave it at 2.
        Start({.patch = R"({"Level": {"Race": 2}})"});
        heard.Take("log");
        Open(c.control);
        Wait(0.1);
        EXPECT_THAT(heard.TakeLog("info"), Contains(fmt::format("Opened {}", c.scene)));
        EXPECT_EQ(core::CurrentLevel().Race, c.mission) << c.control;
    }

    // Goes on from the last case, which left KartScene open with the mission at 2. From there the
    // counter returns to 1 where it would otherwise rise to 3.
    Tap("NextLevel");
    Wait(0.1);
    EXPECT_EQ(Scenes::CurrentIndex(), 1) << "the last scene leads round to the first level";
    EXPECT_EQ(core::CurrentLevel().Race, 1);
}

TEST_F(Leftovers, OnlyAPlayerPastTheTutorialIsRedirected) {
    options.scene = "RedirectScene";
    Start({.isTutorialPlayed = false});
    EXPECT_EQ(Scenes::CurrentName(), "RedirectScene");
    Start({});
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
}

}  // namespace
}  // namespace legacy
