/*
 * Checks what the main race button shows and what a tap on it leads to when the race is locked,
 * the car is too weak, or discounts are on offer. StartAtButton swaps the launch handlers for ones
 * that record a line of difficulty, race and start location, so a tap starts no race and the test
 * can go on. The car's level is set through the parts on the board and the progress through the
 * number of wins. An empty or unchanged list of launches is as much a result as a new entry.
 */
#include "engine/config/Configs.h"
#include "engine/storage/Prefs.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "play/hud/HudTest.h"

using core::CurrentUIData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RaceButton : public HudTest {
protected:
    /// With every race button's launch caught in `launches`.
    void StartAtButton(const SavedGame& saved) {
        // The game has to start first, because that is what provides the buttons to be rebound.
        // The list is cleared since a test may start more than once.
        Start(saved);
        launches.clear();
        for (const auto& button :
             engine::Scenes::FindAll<merge::NewRaceButtonComponent>(engine::Search::IncludeInactive)) {
            // Without this the usual handler would run as well and take the test away from the
            // main screen.
            button->onLaunch.Clear();
            button->onLaunch.Add([this](const std::string& difficulty, int race) {
                // The location is read at the moment of launch, so it must have been stored before
                // the event is raised.
                launches.push_back(
                    fmt::format("{} {} {}", difficulty, race, engine::Prefs::GetString("RaceStartLocation", "")));
            });
        }
    }

    /// The shipped values lock only the first race.
    void StartLockedAfterTwoWins(SavedGame saved) {
        // The argument is a copy, so the caller's wins can be overwritten here.
        saved.wins = 2;
        StartAtButton(saved);
        // After two wins the next race is entry 2. Three parts of level 5 add up to 15, so a
        // required level of 20 keeps it locked. The update has to follow the change and come
        // before the tap.
        engine::Configs::Load<core::RaceButtonSO>("RaceButtons")->raceUnlockLevels.at(2) = 20;
        core::CurrentItems()->UpdateClass();
        Open("MainRaceButton");
    }

    std::vector<std::string> launches;
};

TEST_F(RaceButton, TheFirstRaceUnlocksAtCarLevelSix) {
    // The best parts add up to 2 + 1 + 2 = 5, one short of the required 6. Merging the two engines
    // later gives 2 + 2 + 2 = 6.
    StartAtButton({.board = {{0, Body, 2}, {1, Engine, 1}, {2, Tires, 2}, {3, Engine, 1}},
                   .patch = R"({"TutorialData": {"isRaceButonTutFinish": false}})"});
    EXPECT_THAT(TextsOf("MainRaceButton/Locked"), ElementsAre("RACE 1", "Lv.6"));
    EXPECT_TRUE(CurrentUIData()->isTileDiscountActive && CurrentUIData()->isBoxDiscountActive);
    // Drops the sounds heard so far, so that only the tap's own sound is compared.
    heard.Take("sound");
    Open("MainRaceButton");
    EXPECT_THAT(heard.TakeNames("sound"), ElementsAre("LockedRaceTap"));
    EXPECT_EQ(Reported("raceButtonTapped").at(0).at("result"), "locked");
    EXPECT_FALSE(IsVisible("BetterCar_PopUp"));
    EXPECT_THAT(launches, IsEmpty());

    Drag("Tile1", "Tile3");
    Wait(0.3);
    EXPECT_FALSE(IsVisible("RaceHint"));
    Wait(0.9);
    EXPECT_TRUE(IsVisible("RaceHint"));
    // The hint comes before the change of the button: 1.2 seconds after the merge it is up and the
    // button still looks locked, and 0.2 seconds later the button is open.
    EXPECT_TRUE(IsVisible("MainRaceButton/Locked"));
    Wait(0.2);
    EXPECT_TRUE(IsVisible("MainRaceButton/Unlocked"));
    EXPECT_FALSE(CurrentUIData()->isTileDiscountActive || CurrentUIData()->isBoxDiscountActive);

    EXPECT_TRUE(Reads("CarLevelUp_PopUp", "RACE UNLOCKED!"));
    Tap("CarLevelUp_PopUp/Race");
    Open("CarLevelUp_PopUp/Claim");
    Tap("MainRaceButton");
    // The first entry comes from the pop-up's own button and the second from the main one; each
    // stores its own location.
    EXPECT_THAT(launches, ElementsAre("Easy -1 panel_Unlock", "Easy -1 default"));

    Restart();
    Wait(1.5);
    EXPECT_FALSE(IsVisible("RaceHint"));
}

TEST_F(RaceButton, ShowsTheRaceItsDifficultyAndItsTopRival) {
    // Three parts of level 8 add up to 24. A top rival of level 24 is therefore still matched, and
    // the car counts as weaker from the next case on.
    const struct {
        int wins;
        std::string race, rival, background, difficulty;
    } cases[] = {
        {1, "RACE 2", "Lv.8", "Matched", "Normal"},
        {7, "RACE 8", "Lv.24", "Matched", "Hard"},
        {15, "RACE 16", "Lv.44", "Weaker", "Extreme"},
        {37, "RACE 38", "Lv.74", "Weaker", "Hard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.race);
        Start({.board = Car(8, 8, 8), .wins = c.wins});
        EXPECT_TRUE(Reads("MainRaceButton/Unlocked", c.race));
        EXPECT_TRUE(Reads("MainRaceButton/TopRival", c.rival));
        // Going through all five names also proves that the other background and the other
        // difficulties are hidden.
        for (const std::string name : {"Matched", "Weaker", "Normal", "Hard", "Extreme"})
            EXPECT_EQ(IsVisible("MainRaceButton/" + name), name == c.background || name == c.difficulty) << name;
    }
}

TEST_F(RaceButton, AWeakerCarIsWarnedUntilTheBoxIsTicked) {
    // The car's 6 is below the rival's 8, so the tap opens the warning instead of launching.
    StartAtButton({.board = Car(2, 2, 2), .wins = 1});
    Open("MainRaceButton");
    EXPECT_TRUE(Reads("ToughOpponent_PopUp/RivalLevel", "Lv.8"));
    EXPECT_THAT(launches, IsEmpty());
    Tap("ToughOpponent_PopUp/Race");
    EXPECT_THAT(launches, ElementsAre("Easy -1 panel_ToughOpponents"));
    Tap("ToughOpponent_PopUp/Close");

    Open("MainRaceButton");
    Tap("DontShowAgain");
    Tap("ToughOpponent_PopUp/Close");
    Tap("MainRaceButton");
    EXPECT_FALSE(IsVisible("ToughOpponent_PopUp"));
    // The second launch came straight from the main button, with no warning in between.
    EXPECT_EQ(launches.size(), 2u);
}

TEST_F(RaceButton, ALockedRaceOffersTheDiscountsThatCanBeUsed) {
    // A tile can be offered only while one is locked. The box needs parts above its own level, so
    // parts of level 5 allow an upgrade from 4 but not from 5. With neither on offer the pop-up
    // stays away.
    const struct {
        int lockedTiles, boxLevel;
        bool offersTile, offersBox;
    } cases[] = {{1, 4, true, true}, {0, 4, false, true}, {1, 5, true, false}, {0, 5, false, false}};
    for (const auto& c : cases) {
        StartLockedAfterTwoWins({.board = Car(5, 5, 5), .boxLevel = c.boxLevel, .lockedTiles = c.lockedTiles});
        EXPECT_EQ(IsVisible("BetterCar_PopUp"), c.offersTile || c.offersBox);
        EXPECT_EQ(IsVisible("TileOffer"), c.offersTile);
        EXPECT_EQ(IsVisible("BoxOffer"), c.offersBox);
    }
}

TEST_F(RaceButton, EachDiscountIsTakenOnceForCoinsOrAnAdvert) {
    for (const bool pays : {true, false}) {
        // 20000 coins cover both prices, 10130 + 150 = 10280. With none, the adverts are the only
        // way.
        StartLockedAfterTwoWins({.board = Car(5, 5, 5), .coins = pays ? 20000 : 0, .boxLevel = 4, .lockedTiles = 2});
        EXPECT_TRUE(Reads("BetterCar_PopUp", "Lv.20"));
        // Its buttons are bound anew at each opening.
        Tap("BetterCar_PopUp/Close");
        Open("MainRaceButton");

        // Both are a quarter off: 13500 becomes 10125, rounded to 10130, and 200 becomes 150.
        for (const auto& [offer, price] : {std::pair<std::string, int>{"BoxOffer", 10130}, {"TileOffer", 150}}) {
            // Buy is tapped in both rounds; without coins it must cost nothing and leave the offer
            // open for the advert.
            EXPECT_EQ(CostOf(offer + "/Buy"), pays ? price : 0);
            if (!pays) WatchAdvert(offer + "/Advert");
            EXPECT_FALSE(IsVisible("BetterCar_PopUp"));
            Open("MainRaceButton");
            // One of the two tiles is still locked after the purchase, so the tile offer is gone
            // because its discount was used, not for want of tiles.
            EXPECT_FALSE(IsVisible(offer));
        }
        EXPECT_EQ(CurrentUIData()->boxLevel, 5);
        EXPECT_EQ(core::CurrentTiles()->buyedTile, 1);

        Open("UpgradeOpenButton");
        // The picture in the upgrade panel must follow a level that was bought outside it.
        EXPECT_EQ(Find("BoxUpgrade/Picture")->Get<engine::ui::Image>()->GetSprite(),
                  engine::Sprite::Load("boxes/box_5"));
    }
}

}  // namespace
