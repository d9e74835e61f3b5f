/*
 * Plays the older race through its screens: the offer, the intro cards, the countdown, the race,
 * the result and the way back to the board. The tests reach a race through the fixture's Enter,
 * RunToTheStart or StartAlone, then read the state of the manager and the texts on screen. Times
 * matter throughout, because the checks between two waits pin down when a screen appears. Cars are
 * put beside the finish line where the order of arrival has to be certain.
 */
#include "engine/camera/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Label.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/race/flow/GameManager.h"
#include "legacy/race/flow/NOSPanel.h"
#include "legacy/race/flow/RaceBuilder.h"
#include "legacy/race/flow/RaceFinish.h"
#include "play/legacy/OlderRaceFixture.h"
#include "race/hud/RaceWinCanvas.h"

namespace {

using namespace engine;
using namespace legacy;
using testing::Contains;
using testing::ElementsAre;
namespace course = content::course;

class OlderRaceFlow : public OlderRaceFixture {
protected:
    // Reads the rows in the order of the children and skips empty labels. A card gives two texts,
    // the name and then the level, so the size of the result is twice the number of cards.
    std::vector<std::string> Cards() const {
        std::vector<std::string> texts;
        for (const auto& row : Find("LineUp/Rows")->Children())
            if (row->Name() == "RivalRow")
                for (const auto& label : row->GetAllInChildren<ui::Label>())
                    if (!label->Text().empty()) texts.push_back(label->Text());
        return texts;
    }

    // The player turning inactive marks its finish. It must be active when this is called, or the
    // drive ends before its first frame.
    void DriveToTheFinish() {
        DriveUntil([this] { return !player->isActive; });
    }
};

TEST_F(OlderRaceFlow, IsPlayedFromTheBoardToTheResultAndBack) {
    Start({});
    Enter();
    EXPECT_FALSE(IsVisible("BoxButton"));
    RunToTheStart();

    // Places follow the order on the road.
    DriveUntil([this] { return DistanceOf(player->Object()) > 700; });
    // The listed order may trail the road slightly: a car may be up to 2 units ahead of the one
    // listed before it.
    for (int i = 1; i < Count(manager->allCars); ++i)
        EXPECT_GT(DistanceOf(manager->allCars[i - 1]->Object()), DistanceOf(manager->allCars[i]->Object()) - 2);
    // `myPlacement` counts from one and the list from zero, hence the step back.
    EXPECT_EQ(At(manager->allCars, player->myPlacement - 1).As<PlayerCarVantor>(), player);

    DriveToTheFinish();
    // Read as soon as the player is in, while the counter still equals the player's place. By the
    // time the result is compared with it, the counter has gone on to 6.
    const int place = manager->raceFinish->racePlacementCounter;
    Wait(2.8);
    EXPECT_FALSE(IsVisible("RaceWinCanvas/Claim"));
    ASSERT_TRUE(RunUntil([this] { return manager->raceFinish->racePlacementCounter == 6; }, 15));
    Wait(2);
    for (int i = 0; i < 6; ++i)
        EXPECT_LT(glm::distance(At(manager->raceFinish->Finishers(), i)->Object().Position(),
                                At(manager->raceFinish->finishPositions, i)->Position()),
                  0.01f);
    EXPECT_EQ(manager->_raceWinCanvas->playerFinishPosition, place);

    Claim();
    // The reference turns empty once the race has been torn down, so nothing may be read through
    // `manager` until the next Enter finds a new one.
    EXPECT_FALSE(manager);
    EXPECT_EQ(Scenes::CurrentName(), "LegacyScene");
    EXPECT_LT(glm::length(Camera::Main()->Object().Position()), 20) << "the view is back on the street";
    EXPECT_TRUE(RenderSettings::Current().fog);
    Enter();
    EXPECT_FALSE(manager->raceStarted) << "a second race is built afresh";
}

TEST_F(OlderRaceFlow, TheIntroCardsEachRivalWithItsOwnLevelAndThenCountsDown) {
    Start({});
    Enter();
    Tap("NosPanel/NoThanks");
    Wait(0.5);

    std::vector<std::string> expected;
    // One pass lasts a second and adds one card. After the second rival there must be four texts
    // and two cars in the scene, so a card or a car that came early or late would fail here.
    for (const auto& rival : Rivals()) {
        const EnemyBuilder& look = *rival->enemyBuilder;
        expected.push_back(look.nameTxt->Text());
        expected.push_back(fmt::format("Lv. {}", look.bodyIndex + look.tiresIndex + look.engineIndex));
        EXPECT_EQ(Cards(), expected);
        EXPECT_EQ(Count(Scenes::FindAll<EnemyCarVantor>()), Count(expected) / 2) << "a car appears with its card";
        Wait(1);
    }
    EXPECT_FALSE(IsVisible("Countdown") || IsVisible("Standings"));
    // The countdown is caught at its last number, 0.3 s before the cars are let go, to show that
    // the player is still held at that moment.
    Wait(2.7);
    EXPECT_THAT(TextsOf("Countdown"), ElementsAre("1"));
    EXPECT_FALSE(player->isActive);
    Wait(0.3);
    EXPECT_TRUE(player->isActive);
    EXPECT_FALSE(player->isNOSActive);
    EXPECT_FALSE(IsVisible("Countdown") || IsVisible("LineUp"));
    EXPECT_TRUE(IsVisible("Standings"));
}

TEST_F(OlderRaceFlow, ThePlayersPlaceDecidesTheResultWhichCountsOnce) {
    const struct {
        int place;
        const char* header;
        int wins, replays;
        bool isPaid;
    } cases[] = {{1, "YOU WIN!", 1, 0, true}, {2, "2nd PLACE", 0, 1, true}, {5, "5th PLACE", 0, 1, false}};
    // Places 1, 2 and 5 separate the three outcomes: a win that pays, a replay that pays and a
    // replay that doesn't. StartAlone begins a new game for each, so wins, replays and coins count
    // from zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        StartAlone();
        const int mission = core::CurrentLevel().Race;
        const auto rivals = Rivals();
        // The last on the grid finishes first.
        for (int i = 1; i < c.place; ++i) {
            // For place 5 this sends in rivals 4, 3, 2 and 1 in turn. They stand on opposite sides
            // of the road so that one doesn't land on the last, and the pause lets each arrival be
            // counted before the next.
            Put(*At(rivals, 5 - i), course::kFinishLine + 2, i % 2 == 0 ? 6 : -6);
            Wait(0.5);
        }
        // The player starts 20 short of the line and drives over it, so it comes in after the
        // rivals placed above.
        Put(*player, course::kFinishLine - 20);
        DriveToTheFinish();
        WaitFor("RaceWinCanvas/Claim");
        Wait(1);
        EXPECT_THAT(TextsOf("RaceWinCanvas"), Contains(c.header));
        EXPECT_THAT(TextsOf("RaceWinCanvas/PlayerRow"), Contains(std::to_string(c.place)));
        if (c.place > 1) {
            // The last rival on the grid came in first, so its name has to be among the rows
            // whenever the player didn't win.
            EXPECT_THAT(TextsOf("RaceWinCanvas/RivalRow"), Contains(rivals.back()->enemyBuilder->nameTxt->Text()));
        }

        Claim();
        EXPECT_EQ(core::CurrentCar()->winedRaceCount, c.wins);
        // The mission moves on by one for a win and stays for a replay, which is why the expected
        // wins are added to it.
        EXPECT_EQ(core::CurrentLevel().Race, mission + c.wins);
        EXPECT_EQ(core::CurrentLevel().ReplayAmount, c.replays);
        EXPECT_EQ(Coins() > 0, c.isPaid);
        EXPECT_THAT(TextsOf("Hud"), Contains(std::to_string(Coins())));
        // The button counts from one: after one win it reads "RACE 2", and after a replay still
        // "RACE 1".
        EXPECT_THAT(TextsOf("MainRaceButton"), Contains(fmt::format("RACE {}", c.wins + 1)));
    }
}

TEST_F(OlderRaceFlow, ACarCrossesTheFinishOnce) {
    StartAlone();
    for (int crossing = 0; crossing < 2; ++crossing) {
        // The second pass puts the same car over the line again, and the counter must stay at 1.
        Put(*player, course::kFinishLine + 2);
        Wait(2);
    }
    EXPECT_EQ(manager->raceFinish->racePlacementCounter, 1);
}

TEST_F(OlderRaceFlow, AWatchedAdvertGivesNosOffTheLineAndTheOfferIsAnsweredOnce) {
    Start({});
    Enter();
    // Empties what was heard so far, so that the list read below holds just the adverts of this
    // test.
    heard.Take("advert");
    Tap("NosPanel/Advert");
    // The handlers are called directly as well as through taps, so a second answer is refused even
    // when it doesn't come through the button.
    manager->nosPanel->NOS_RV_BTN();
    manager->nosPanel->NoThanks_BTN();
    WaitFor("LineUp/RivalRow");
    Tap("NosPanel/NoThanks");
    Tap("NosPanel/Advert");
    EXPECT_THAT(heard.TakeNames("advert"), ElementsAre("RV_Cup"));
    EXPECT_EQ(Count(Cards()), 2) << "one name and one level";

    Wait(8);
    // NOS is won long before the start, yet must stay off until the race begins; one step after
    // the start it is on.
    EXPECT_FALSE(player->isNOSActive);
    ASSERT_TRUE(RunUntil([this] { return manager->raceStarted; }, 1));
    Step();
    EXPECT_TRUE(player->isNOSActive);
}

TEST_F(OlderRaceFlow, TheOfferStaysOpenWhenNoAdvertIsShown) {
    for (const sdk::AdsMode ads : {sdk::AdsMode::None, sdk::AdsMode::Refuse}) {
        // The mode is set before Start, so the new game begins with it.
        options.publisher.ads = ads;
        Start({});
        Enter();
        Tap("NosPanel/Advert");
        Wait(2);
        EXPECT_TRUE(manager->nosPanel->isInteractable);

        // Three quick taps must start the intro once. A second run of it would show more than the
        // two texts of the first card.
        for (int tap = 0; tap < 3; ++tap) Tap("NosPanel/NoThanks");
        Wait(0.5);
        EXPECT_EQ(Count(Cards()), 2) << "one name and one level";
    }
}

TEST_F(OlderRaceFlow, AShortRaceListStartsOverAndASecondBuildKeepsTheMap) {
    // With 27 wins the race index is expected to be 7. A list of three entries wraps it to 7 % 3 =
    // 1, which is the Neon entry when counting from zero.
    Start({.wins = 27});
    RaceBuilder::Instance().races->RaceList = {{.RaceTemplateName = "ClassicHarbour"},
                                               {.RaceTemplateName = "ClassicNeon"},
                                               {.RaceTemplateName = "ClassicDesert"}};
    Enter(RaceDificulties::Easy);
    EXPECT_EQ(manager->Object().Name(), "Maps/ClassicNeon");
    EXPECT_FALSE(RenderSettings::Current().fog);

    const auto first = manager;
    // Asks for another difficulty while a race is already built. The same manager must be the one
    // and only in the scene afterwards.
    Enter(RaceDificulties::Impossible);
    EXPECT_THAT(Scenes::FindAll<RaceManagerVantor>(), ElementsAre(first));

    manager->PlayerFinishRace(1);
    WaitFor("RaceWinCanvas/Claim");
    EXPECT_EQ(manager->_raceWinCanvas->raceIndex, 7);
}

TEST_F(OlderRaceFlow, TheTablesOfRequirementsFollowTheMission) {
    Start({});
    GameManager& tables = GameManager::Instance();
    // The pairs follow max(0, mission - 2): missions 0 and 2 share the first row, mission 3 takes
    // the second and mission 5 the fourth.
    for (const auto& [mission, index] : {std::pair{0, 0}, {2, 0}, {3, 1}, {5, 3}}) {
        core::CurrentLevel().Race = mission;
        EXPECT_EQ(tables.GetNextRaceUpgrateCount(), At(tables.minRaceUpgrates, index)) << mission;
        EXPECT_EQ(tables.GetNextRaceMph(), At(tables.minRaceSpeeds, index)) << mission;
    }
}

}  // namespace
