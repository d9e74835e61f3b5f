/*
 * Plays whole races and reads back what the screens show: the line-up, the countdown lights, the
 * position labels and crown, the progress dots, the result screen and the city panel. Every test
 * opens the race first; those that need a running race then call Go or Finish, place cars with Put
 * and let time pass with Wait or Step. Car 0 is the player and cars 1 to 5 are the rivals, so the
 * level of rival n is GetNpcCarLevel(n - 1). Names, the prize and the cities are read from the
 * loaded data, while delays and the player's level are written out.
 */
#include "core/assets/IntListSO.h"
#include "engine/ui/Queries.h"
#include "play/hazards/ProvingGround.h"
#include "race/car/RaceCarView.h"
#include "race/hud/CityInformPanel.h"
#include "race/hud/PlayerHolder.h"
#include "race/hud/RaceCountdownTweens.h"
#include "race/hud/RaceCrownView.h"
#include "race/hud/RaceStartLightsView.h"
#include "race/hud/RaceWinCanvas.h"
#include "services/skipits/SkipItsController.h"

using namespace race;
using testing::Contains;
using testing::ElementsAre;

class RaceScreens : public ProvingGround {
protected:
    /// Sends these cars over the line in this order, and waits for the result screen.
    void Finish(std::initializer_list<int> carIndices) {
        Go();
        for (const int index : carIndices) {
            // The half second between two cars keeps the list order as the finishing order: with
            // {4, 2, 0, 5}, car 4 is placed a full second before the player. Cars left out of the
            // list stay where they are.
            Put(CarAt(index), TrackController::TrackLength * 0.91f, 0);
            Wait(0.5);
        }
        WaitFor("RaceWinCanvas");
        // Gives the result screen time to finish opening before a test reads or taps it.
        Wait(2);
    }

    static const std::string& NameOf(int carIndex) {
        return At(RaceController::Instance()->Profiles(), carIndex).profile.name;
    }

    // Returns one text per row in child order, so an index into the result is the place in the
    // list. Every row must hold a label of that name, since it is used without a check.
    static std::vector<std::string> Column(const std::string& list, const std::string& label) {
        std::vector<std::string> texts;
        for (const auto& row : Find(list)->Children()) texts.push_back(row->Find(label)->Get<ui::Label>()->Text());
        return texts;
    }

    static int FirstPrize() { return Configs::Load<core::IntListSO>("RaceRewards")->intList.at(0); }
};

TEST_F(RaceScreens, TheLineUpShowsARivalEveryHalfSecondAndThenTheHint) {
    Open();
    // A used skip-it that belongs to another offer must leave this panel open.
    services::SkipItsController::OnUsed.Raise("RV_Bin");
    ASSERT_TRUE(IsVisible("NosPanel"));
    Tap("NosPanel/NoThanks");

    // The 0.3 seconds put every check between two arrivals: rival 1 is still hidden at 0.3 and
    // shown by 0.8, rival 5 is hidden at 2.3 and shown by 2.8.
    Wait(0.3);
    for (int rival = 1; rival <= 5; ++rival) {
        EXPECT_FALSE(CarAt(rival).Object().IsActiveSelf());
        Wait(0.5);
        EXPECT_TRUE(CarAt(rival).Object().IsActiveSelf());
        // Rows are appended, so the last one belongs to the rival who has just appeared and the
        // first one stays the player's.
        EXPECT_EQ(Column("LineUp/Rows", "Name").back(), NameOf(rival));
        EXPECT_EQ(Column("LineUp/Rows", "Value").back(),
                  fmt::format("Lv. {}", RaceController::GetNpcCarLevel(rival - 1)));
    }
    // The player's level is written without the space that the rivals' rows have.
    EXPECT_EQ(Column("LineUp/Rows", "Value").front(), "Lv.3");

    Wait(1);
    EXPECT_FALSE(IsVisible("LineUp"));
    EXPECT_TRUE(IsVisible("DrivingHint"));
    Wait(2);
    EXPECT_FALSE(IsVisible("DrivingHint"));
}

TEST_F(RaceScreens, TheLineUpPanelHoldsFiveRivalsAndCanBeUsedAgain) {
    Open();
    const auto panel = Find("RaceHud")->GetInChildren<PlayerHolder>(Search::IncludeInactive);
    const SceneObject& rows = *panel->_playerContainerInstantiateTransform;
    for (int round = 0; round < 2; ++round) {
        panel->Object().SetActive(true);
        // Seven rivals are offered and five are taken. The container already has one child, so the
        // count stops at six, and the last row is that of the fifth call, 40 + 4 = 44.
        for (int i = 0; i < 7; ++i) panel->SetupPlayerContainer(nullptr, nullptr, "Bo", 40 + i);
        EXPECT_EQ(rows.ChildCount(), 6);
        EXPECT_EQ(rows.Child(5).Get<PlayerContainer>()->_carLevel->Text(), "Lv. 44");
        panel->ClosePlayerHolder();
        Wait(0.6);
        EXPECT_FALSE(panel->Object().IsActiveSelf());
        // Closing removes the added rows but keeps the first child, which is why the second round
        // can expect the same numbers.
        EXPECT_EQ(rows.ChildCount(), 1);
    }
}

TEST_F(RaceScreens, TheCountdownLightsTheBarAndTheGantry) {
    Open();
    Tap("NosPanel/NoThanks");
    WaitFor("LightBar");
    const RaceCountdownTweens& countdown = *All<RaceCountdownTweens>().at(0);
    const RaceStartLightsView& gantry = *All<RaceStartLightsView>().at(0);
    // Gives one character per light, '#' when lit and '.' when dark, so a failure prints the whole
    // pattern.
    const auto lit = [](const auto& lights) {
        std::string pattern;
        for (const auto& light : lights) pattern += light->IsActiveSelf() ? '#' : '.';
        return pattern;
    };

    // The gantry string joins red, yellow and green, and trails the bar by one second: it is dark
    // at 3 and has its first light at 2. At GO! the earlier lights go out and only the last one
    // burns on both.
    const struct {
        const char *text, *bar, *gantry;
    } seconds[] = {{"3", "#...", "..."}, {"2", "##..", "#.."}, {"1", "###.", "##."}, {"GO!", "...#", "..#"}};
    // Samples fall a tenth of a second after each change instead of right on it.
    Wait(0.1);
    for (const auto& second : seconds) {
        EXPECT_EQ(countdown.numberText->Text(), second.text);
        EXPECT_EQ(lit(countdown.lights), second.bar);
        EXPECT_EQ(lit(gantry.redLights) + lit(gantry.yellowLights) + lit(gantry.greenLights), second.gantry);
        Wait(1);
    }
    EXPECT_EQ(countdown.numberCanvasGroup->Alpha(), 0);
    // Even the lower y edge of the holder is beyond the screen height, so no part of the bar is
    // left in view.
    EXPECT_GT(ui::ScreenRect(*countdown.lightHolder)->min.y, kScreenHeight);
}

TEST_F(RaceScreens, PositionsAndTheCrownFollowTheRunningOrder) {
    Open();
    Go();
    const auto shown = [](int car) { return CarAt(car).Object().Find("PositionWidget")->GetInChildren<ui::Label>(); };
    const SceneObject& crown = All<RaceCrownView>().at(0)->Object();
    EXPECT_EQ(shown(0)->Text(), "1st");
    EXPECT_EQ(shown(1)->Text(), "6th") << "its position last changed while it was hidden";
    EXPECT_TRUE(crown.IsInside(Player().Object()));
    // Taken while the player leads, so the checks below compare with the leader's colour without
    // naming it.
    const Color leading = shown(0)->GetColor();

    Put(CarAt(1), 200, -1);
    // Leaves time for the crown to travel to the new leader, as it has to end within 0.1 of the
    // car.
    Wait(2);
    EXPECT_EQ(shown(0)->Text(), "2nd");
    EXPECT_THAT(TextsOf("RacePosition"), ElementsAre("2nd"));
    EXPECT_EQ(shown(1)->GetColor(), leading);
    EXPECT_NE(shown(0)->GetColor(), leading);
    EXPECT_LT(glm::distance(crown.Position(), CarAt(1).Object().Position()), 0.1f);
}

TEST_F(RaceScreens, RivalsDotsShowEitherSideOfThePlayersInRunningOrder) {
    Open();
    Go();
    Put(Player(), 500, 0);
    Put(CarAt(1), 490, -1);
    Put(CarAt(2), 510, -1);
    Put(CarAt(3), 520, -1);
    // Two steps are enough to refresh the dots and too few for the cars to move far from where
    // they were put.
    Step(2);
    const auto dot = [](int car) { return CenterOf(fmt::format("RaceProgress/Car{}/Marker", car)).x; };
    // The bounds ask for the right order and a readable gap, not for an exact scale between track
    // and screen.
    EXPECT_LT(dot(1), dot(0) - 40);
    EXPECT_GT(dot(2), dot(0) + 40);
    EXPECT_GT(dot(3), dot(2) + 20);
}

TEST_F(RaceScreens, AWinShowsCupsAndPaysOnce) {
    Open();
    Finish({0});
    EXPECT_THAT(TextsOf("RaceWinCanvas"), Contains("YOU WIN!"));
    EXPECT_THAT(TextsOf("Prize"), ElementsAre(fmt::format(" + {}", FirstPrize())));
    EXPECT_TRUE(IsVisible("RaceWinCanvas/NewTile"));
    RaceWinCanvas& result = *All<RaceWinCanvas>().at(0);
    for (const auto& cup : result.cups) EXPECT_TRUE(cup->IsActiveSelf());

    std::vector<bool> exits;
    std::vector<int> payments;
    // Recording the exit in place of the real one keeps the result screen there for the checks
    // that follow.
    result.leaveRace = [&](bool hasWon) { exits.push_back(hasWon); };
    core::Money::OnCurrencyTransaction.Add([&](int amount, auto&&...) { payments.push_back(amount); });
    // Starts above zero so that the reset by a win can be seen.
    core::CurrentLevel().ReplayAmount = 2;
    Tap("Claim");
    // The second tap comes while the first claim is still under way; it must add neither a payment
    // nor an exit.
    Tap("Claim");
    Wait(2);
    EXPECT_THAT(payments, ElementsAre(FirstPrize()));
    EXPECT_THAT(exits, ElementsAre(true));
    EXPECT_EQ(core::CurrentLevel().ReplayAmount, 0);
}

TEST_F(RaceScreens, TheRankingPutsThePlayerAmongTheFinishersAndTheRestLast) {
    Open();
    Finish({4, 2, 0, 5});
    // Cars 1 and 3 never crossed the line, so they follow the four finishers.
    EXPECT_THAT(Column("Ranking", "Name"), ElementsAre(NameOf(4), NameOf(2), "YOU", NameOf(5), NameOf(1), NameOf(3)));
    EXPECT_THAT(Column("Ranking", "Rank"), ElementsAre("1", "2", "3", "4", "5", "6"));
    // Row 0 is car 4, hence NPC 3, and row 2 is the player.
    EXPECT_EQ(Column("Ranking", "Value")[0], fmt::format("Lv. {}", RaceController::GetNpcCarLevel(3)));
    EXPECT_EQ(Column("Ranking", "Value")[2], "Lv.3");
    EXPECT_THAT(TextsOf("RaceWinCanvas"), Contains("3rd PLACE"));
    // Third place still earns a prize, but none of the trimmings of a win.
    EXPECT_TRUE(IsVisible("Prize"));
    for (const char* hidden : {"Cup", "RaceWinCanvas/NewTile", "RaceWinCanvas/Confetti"})
        EXPECT_FALSE(IsVisible(hidden));
}

TEST_F(RaceScreens, FourthPlacePaysNothingAndLeavesAtOnce) {
    Open();
    Finish({1, 2, 3, 0});
    EXPECT_FALSE(IsVisible("Prize"));
    EXPECT_THAT(TextsOf("Claim"), ElementsAre("CONTINUE"));

    std::vector<bool> exits;
    All<RaceWinCanvas>().at(0)->leaveRace = [&](bool hasWon) { exits.push_back(hasWon); };
    Tap("Claim");
    // Checked with no wait: without a prize to pay out, the exit follows the tap directly.
    EXPECT_THAT(exits, ElementsAre(false));
    EXPECT_EQ(core::CurrentLevel().ReplayAmount, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RaceScreens, TheCityPanelFallsBackToTheFirstCity) {
    Open();
    const auto panel = Find("RaceHud")->GetInChildren<CityInformPanel>(Search::IncludeInactive);
    // Index 4 has a city of its own, while 5 has none and shows entry 0.
    for (const auto& [index, city] : {std::pair{4, 4}, {5, 0}}) {
        panel->Init(index);
        EXPECT_THAT(TextsOf("CityPanel"), ElementsAre(At(panel->cityString_SO->STRList, city)));
    }
    panel->ClosePanel();
    Wait(0.6);
    EXPECT_FALSE(panel->Object().IsActiveSelf());
}
