/*
 * Covers what happens to items that are dragged: merging, moving, refusal, marks, and what is left
 * after a restart or from a damaged save. A test sets up a board, moves parts with one or two
 * fingers and then compares the saved board with the shown one, because the two are kept apart and
 * must agree. Unless a test says otherwise the board has six tiles, so Tile6 is the first extra
 * one.
 */
#include "core/screens/AlertCanvas.h"
#include "merge/effects/UIHit.h"
#include "play/board/BoardTest.h"

namespace merge {
namespace {

using testing::ElementsAre;
using Merging = BoardTest;

TEST_F(Merging, ADropMergesMovesOrIsRefused) {
    // An empty `after` means that the board stays as it was. Refusals and toast may be left out
    // and are then 0 and "".
    const struct {
        const char* what;
        Board before, after;
        int refusals;
        std::string toast;
    } cases[] = {
        {"twins", {{0, Tires, 2}, {1, Tires, 2}, {2, Tires, 4}}, {{1, Tires, 3}, {2, Tires, 4}}},
        {"an empty tile", {{0, Body, 2, false}}, {{1, Body, 2, false}}},
        {"another kind", {{0, Body, 2}, {1, Tires, 2}}, {}, 1},
        {"another level", {{0, Body, 2}, {1, Body, 3}}, {}, 1},
        {"two boxes", {{0, Body, 2, false}, {1, Body, 2, false}}, {}, 1},
        {"a box on its part", {{0, Body, 2, false}, {1, Body, 2}}, {}, 1},
        {"the top level", {{0, Body, 25}, {1, Body, 25}}, {}, 1, "Body Have Max Level !"},
        {"from the top level", {{0, Body, 25}, {1, Engine, 3}}, {}, 1, "Engine Have Max Level !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start({.board = c.before});
        int refusals = 0;
        Item::OnWrongMerge.Add([&] { ++refusals; });
        Drag("Tile0", "Tile1");
        Wait(0.6);

        EXPECT_EQ(SavedBoard(), c.after.empty() ? c.before : c.after);
        EXPECT_EQ(ShownBoard(), SavedBoard());
        EXPECT_EQ(refusals, c.refusals);
        const auto toast = core::AlertCanvas::Instance().alertText;
        // A hidden toast counts as no text, so old words left in it don't matter.
        EXPECT_EQ(toast->Object().IsActiveSelf() ? toast->Text() : "", c.toast);
        // The boards compare records only. This also asks that a refused item has travelled back
        // to its tile.
        for (const Ref<Item>& item : MergeGame::Find()->items)
            EXPECT_LT(glm::distance(item->Object().Position(), item->MyTile->Object().Position()), 1);
    }
}

TEST_F(Merging, APartThatIsPickedUpWhileItStillShakesEndsUpright) {
    // The pick-up comes one frame later in each round, so that the shake is caught at many
    // different angles. A tilt that was taken for the resting position would remain at the end.
    for (int frames = 1; frames < 20; ++frames) {
        Start({.board = {{0, Body, 1}, {1, Tires, 1}}});
        Drag("Tile0", "Tile1");
        Step(frames);
        Drag("Tile0", "Tile2");
        Wait(0.6);
        EXPECT_NEAR(ItemOn(2).Object().Rotation().z, 0, 1e-4f) << "after " << frames << " frames";
    }
}

TEST_F(Merging, ALockedTileTakesNoItem) {
    Start({.board = {{0, Body, 1}}, .lockedTiles = 1});
    Drag("Tile0", "Tile6");
    EXPECT_EQ(SavedBoard(), (Board{{0, Body, 1}}));
}

TEST_F(Merging, TheMarksShowTheBestPartsAndWhatWontMerge) {
    Start({.board = {{0, Body, 2}, {1, Body, 2}, {2, Engine, 2}, {3, Body, 5, false}}, .tiles = 7});
    const auto marked = [](const char* mark) {
        std::vector<int> tiles;
        for (int tile = 0; tile < 7; ++tile)
            if (IsVisible(TileName(tile) + "/" + mark)) tiles.push_back(tile);
        return tiles;
    };
    // Of the two equal bodies the first gets the mark. The closed box doesn't compete, although
    // its level is higher, until the tap below opens it.
    EXPECT_THAT(marked("Best"), ElementsAre(0, 2));

    FingerDown(CenterOf("Tile0"));
    // Tile 1 holds a twin and tile 3 a closed box. Neither is marked.
    EXPECT_THAT(marked("CannotMerge"), ElementsAre(2));
    FingerUp();
    EXPECT_THAT(marked("CannotMerge"), ElementsAre());

    Tap("Tile3");
    Drag("Tile2", "Tile6");
    EXPECT_THAT(marked("Best"), ElementsAre(3, 6));
}

TEST_F(Merging, ASecondFingerChangesNothingWhileAnItemIsInTheAir) {
    const Board board{{0, Body, 1}, {1, Body, 1}, {2, Body, 2}, {3, Body, 3}, {4, Tires, 1, false}};
    Start({.board = board});
    Carry(0, {540, 1300});

    // The second finger tries a merge, a move and the bin while the first still holds the part
    // from tile 0, then a tap on the closed box. None of it may take effect, and the held part
    // goes home when it is let go over no tile.
    for (const char* target : {"Tile1", "Tile5", "Bin"}) {
        Carry(2, CenterOf(target), 1);
        FingerUp(1);
    }
    FingerDown(CenterOf("Tile4"), 1);
    FingerUp(1);
    FingerUp();

    EXPECT_EQ(SavedBoard(), board);
    EXPECT_EQ(ShownBoard(), board);
}

TEST_F(Merging, TheBoardCoinsAndUpgradesSurviveARestart) {
    for (const bool isKilledInMidDrag : {false, true}) {
        Start(
            {.board = {{0, Body, 1}, {1, Body, 1}, {2, Body, 4}, {3, Engine, 2, false}}, .coins = 700, .boxLevel = 2});
        Drag("Tile0", "Tile1");
        Tap("Tile3");
        Drag("Tile2", "Tile5");
        core::CurrentUIData()->UpgradeIncomeMultipler();
        const Board board{{1, Body, 2}, {3, Engine, 2}, {5, Body, 4}};
        // Read after the last change and right before the end, so that the same amount can be
        // expected afterwards.
        const std::int64_t coins = Coins();

        if (isKilledInMidDrag) {
            Carry(1, CenterOf("Bin"));
            // Losing the focus has to end the drag without a drop. The part hangs over the bin at
            // this moment and must return to tile 1.
            SetFocus(false);
            Step();
            EXPECT_FALSE(Item::currentlyDraggingItem);
            EXPECT_EQ(ShownBoard(), board);
            Kill();
            Start();
        } else {
            Restart();
        }
        EXPECT_EQ(ShownBoard(), board);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(core::CurrentUIData()->boxLevel, 2);
        EXPECT_EQ(core::CurrentUIData()->incomeMultipler, 2);
    }
}

TEST_F(Merging, ADamagedSaveLosesNothingThatItNeedNot) {
    options.engine.debugKeys = true;
    Start({.board = {{6, Tires, 9}, {0, Body, 2}, {0, Engine, 7}, {1, Body, 3}}});
    // There is no tile 6 yet, so its item can't be shown. Of the two entries for tile 0 the later
    // one wins.
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("Tile with index 6 not found."));
    EXPECT_EQ(ShownBoard(), (Board{{0, Engine, 7}, {1, Body, 3}}));

    PressKey("T");
    // The tires were kept in the save all along and appear as soon as their tile exists.
    EXPECT_EQ(ShownBoard(), (Board{{0, Engine, 7}, {1, Body, 3}, {6, Tires, 9}}));
}

TEST_F(Merging, AFlownInTileIsLockedAndTheItemsFitTheSmallerTiles) {
    options.engine.debugKeys = true;
    Start({.board = {{0, Body, 1}}});
    // Taken before the key is pressed, because a seventh tile makes the others smaller.
    const Vec2 before = ItemOn(0).GetRect().Size();
    PressKey("U");
    Wait(1.5);

    EXPECT_TRUE(IsVisible("Tile6/Exclamation"));
    EXPECT_LT(ItemOn(0).GetRect().Width(), before.x);
    EXPECT_EQ(ItemOn(0).GetRect().Size(), ItemOn(0).MyTile->GetRect().Size());
}

TEST_F(Merging, AFlownInTileIsTheBoardsFromThePressOnAndAddedOnce) {
    options.engine.debugKeys = true;
    for (const bool isKilledInFlight : {false, true}) {
        SCOPED_TRACE(isKilledInFlight ? "killed in flight, after a focus loss" : "landed");
        Start({.board = {{0, Body, 1}}});
        PressKey("U");
        // After 0.3 s the tile is still in the air, and the 1.2 s in the other branch let it land.
        // The counts must be the same both ways: saved from the press on, and not added again on
        // landing.
        Wait(0.3);
        if (isKilledInFlight) {
            SetFocus(false);
            Kill();
            Start();
        } else {
            Wait(1.2);
            Restart();
        }
        EXPECT_EQ(core::CurrentTiles()->activeTile, 7);
        EXPECT_EQ(core::CurrentTiles()->notOpenedTile, 1);
        EXPECT_TRUE(IsVisible("Tile6/Exclamation"));
    }
}

TEST_F(Merging, ANeighbourMakesRoomWithinItsTileAndComesBack) {
    Start({.board = {{0, Body, 1}, {1, Body, 2}}});
    const Vec2 home = CenterOf("Tile1");
    const float width = ItemOn(1).GetRect().Width();
    const auto holdAt = [&](Vec2 position) {
        FingerMove(position);
        // Calling this 60 times on the spot lets the neighbour's gradual movement settle without
        // running the game for 60 frames.
        for (int frame = 0; frame < 60; ++frame) MergeGame::Find()->SendPositionPickedItem(ItemOn(0));
        return ItemOn(1).Object().Position().x - home.x;
    };
    Carry(0, {540, 1300});

    // Held just under half a width to the left, the item pushes its neighbour a twentieth of a
    // width to the right and shrinks it to 0.95. Once it is carried off, the scale has to be
    // exactly 1 again, while the position may be off by a trace.
    EXPECT_NEAR(holdAt(home - Vec2(0.45f * width, 0)), width / 20, 0.1f);
    EXPECT_NEAR(ItemOn(1).Object().LocalScale().x, 0.95f, 1e-3f);
    EXPECT_NEAR(holdAt({540, 1300}), 0, 0.1f);
    EXPECT_EQ(ItemOn(1).Object().LocalScale().x, 1);
}

TEST_F(Merging, ButtonsClickButTheBoxButtonHasItsOwnSound) {
    Start(SavedGame{});
    int clicks = 0;
    UIHit::OnUIHit.Add([&] { ++clicks; });
    Tap("BoxButton");
    EXPECT_EQ(clicks, 0);
    Tap("Bin");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace merge
