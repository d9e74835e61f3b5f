/*
 * Plays a new player's first session from an empty board until the race opens, then looks closely
 * at the claim of a better part. A merge that beats the car's part brings up a popup, and claiming
 * it sends the part flying to the car and on to its attribute row. Several tests therefore check
 * the same level at different moments, and their waits belong to that flight.
 */
#include "merge/garage/CarControl.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "play/board/BoardTest.h"

namespace merge {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FirstSession : public BoardTest {
protected:
    static int CarLevel() { return core::CurrentItems()->GetCarLevel(); }

    /// The next thing that a sensible player would do.
    void Play() {
        // Makes one move per call: open the first box it meets, or merge a pair, and tap for a new
        // box if there is neither. Only a twin on a lower tile counts, so a part is never taken
        // for its own twin.
        const Board board = SavedBoard();
        for (const app::BoardItem& item : board) {
            if (!item.isOpened) return Tap(TileName(item.tile));
            for (const app::BoardItem& twin : board)
                if (twin.tile < item.tile && twin.type == item.type && twin.level == item.level)
                    return Drag(TileName(item.tile), TileName(twin.tile));
        }
        Tap("BoxButton");
    }

    void ClaimLevelUp() {
        // Callers come here straight after the merge, so the popup gets time to appear before the
        // tap.
        Wait(1.2);
        Tap("CarLevelUp_PopUp/Claim");
    }
};

TEST_F(FirstSession, LeadsFromAnEmptyBoardToTheFirstRace) {
    Start({.areHintsDone = false});
    EXPECT_TRUE(IsVisible("UpgradeHint"));
    Tap("UpgradeOpenButton");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("BoxUpgradeHint"));
    Tap("BoxUpgrade/Buy");
    Tap("UpgradePanel/Close");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("UpgradeHint"));

    const auto raceButton = Find("MainRaceButton")->GetInParent<NewRaceButtonComponent>();
    int claims = 0;
    // The limit ends the test if the car stops making progress. Three claims are expected, since
    // the car starts at level 3, one for each kind, and a claim adds one.
    for (int move = 0; move < 500 && CarLevel() < 6; ++move) {
        ASSERT_TRUE(raceButton->isLocked);
        Play();
        Wait(0.15);
        if (!IsVisible("CarLevelUp_PopUp")) continue;
        ClaimLevelUp();
        ++claims;
    }
    Wait(2);

    EXPECT_EQ(claims, 3);
    EXPECT_THAT(TextsOf("CarAttributes/CarLevel"), ElementsAre("Lv. 6"));
    EXPECT_FALSE(raceButton->isLocked);
    EXPECT_TRUE(IsVisible("RaceHint"));
    EXPECT_TRUE(CanTap("MainRaceButton"));
    EXPECT_EQ(ShownBoard(), SavedBoard());
}

TEST_F(FirstSession, AClaimedPartReachesTheCarAndThenItsRow) {
    Start({.board = {{0, Tires, 4}, {1, Tires, 4}, {2, Body, 24}, {3, Body, 24}}});
    Drag("Tile0", "Tile1");
    const std::vector<Json> upgrades = TakeEvents("itemUpgrades");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["item"], "tires_car");
    EXPECT_EQ(upgrades[0]["level"], 5);

    ClaimLevelUp();
    // The label adds up the kinds: tires 5, body 24 and 1 for the engine that isn't on the board
    // make 30. It changes with the claim, while the car keeps its old tires until the part lands.
    EXPECT_THAT(TextsOf("CarAttributes/CarLevel"), ElementsAre("Lv. 30"));
    EXPECT_EQ(CarControl::instance->tiersLevel, 4);
    Wait(0.76);
    EXPECT_EQ(CarControl::instance->tiersLevel, 5);
    EXPECT_LT(glm::distance(CenterOf("FlyingPart/Spark"), CenterOf("HandlingStats/Part")), 1);
    EXPECT_THAT(TextsOf("HandlingStats/Value"), ElementsAre("50"));
    Wait(1);
    EXPECT_THAT(TextsOf("HandlingStats/Value"), ElementsAre("54"));
    EXPECT_FALSE(IsVisible("FlyingPart/Spark"));

    // Two parts of level 24 make one of 25, the top level, where the tile and the row say MAX
    // instead of a number.
    Drag("Tile2", "Tile3");
    ClaimLevelUp();
    Wait(1.5);
    EXPECT_THAT(TextsOf("Tile3"), Contains("MAX"));
    EXPECT_THAT(TextsOf("StabilityStats/Value"), ElementsAre("MAX"));
}

TEST_F(FirstSession, AClaimedPartReachesTheCarThoughAnotherMergeCutsItsFlightShort) {
    Start({.board = {{0, Tires, 4}, {1, Tires, 4}, {2, Body, 4}, {3, Body, 4}}});
    Drag("Tile0", "Tile1");
    ClaimLevelUp();
    // This merge comes while the tires are still in flight. They must reach the car all the same,
    // but the new body has to wait for its own claim.
    Drag("Tile2", "Tile3");
    Wait(1);
    EXPECT_EQ(CarControl::instance->tiersLevel, 5);
    EXPECT_EQ(CarControl::instance->bodyLevel, 4) << "not claimed yet";
}

TEST_F(FirstSession, AMergedPartStaysOnTheTileThatItIsMovedToAtOnce) {
    Start({.board = {{0, Tires, 4}, {1, Tires, 4}, {2, Tires, 9}}});
    Drag("Tile0", "Tile1");
    // The part is moved on without a wait, so whatever the merge still animates must not draw it
    // back to tile 1.
    Drag("Tile1", "Tile5");
    Wait(1);
    EXPECT_LT(glm::distance(Vec2(ItemOn(5).Object().Position()), CenterOf("Tile5")), 0.5f);
}

}  // namespace
}  // namespace merge
