/*
 * Checks when boxes come, where they land and what a full board does instead. A box needs ten
 * steps, and both a second and a tap on the box button count as one. The tests start from a
 * prepared board, let time pass or tap, and look at the saved board, which has to agree with the
 * one on screen.
 */
#include "merge/board/CreateBoxFillComponent.h"
#include "play/board/BoardTest.h"

namespace merge {
namespace {

using testing::Contains;
using testing::SizeIs;
using BoxSpawner = BoardTest;

TEST_F(BoxSpawner, ABoxComesEveryTenStepsOnTheFirstFreeTile) {
    Start({.board = {{0, Body, 1}, {2, Body, 2}}, .boxLevel = 3});
    ASSERT_TRUE(RunUntil([] { return SavedBoard().size() == 3; }, 11));
    // The kind is taken from the game, as the test doesn't fix it. Tile, level and the closed
    // state are what count.
    EXPECT_EQ(SavedBoard()[1], (app::BoardItem{1, ItemOn(1).ItemType, 3, false}));

    // The two waits close in on the ten seconds: nothing yet after 9.8, a box by 10.3.
    Wait(9.8);
    EXPECT_THAT(SavedBoard(), SizeIs(3));
    Wait(0.5);
    EXPECT_THAT(SavedBoard(), SizeIs(4));

    for (int tap = 0; tap < 9; ++tap) Tap("BoxButton");
    EXPECT_THAT(TextsOf("BoxButton"), Contains("1"));
    Tap("BoxButton");
    EXPECT_THAT(SavedBoard(), SizeIs(5));
}

TEST_F(BoxSpawner, NothingComesAtBoxLevelZero) {
    Start(SavedGame{});
    for (int tap = 0; tap < 12; ++tap) Tap("BoxButton");
    Wait(12);
    EXPECT_THAT(SavedBoard(), SizeIs(0));
}

TEST_F(BoxSpawner, NoBoxTakesTheTileOfASavedItem) {
    // One step now makes a box, so the first step in the new scene would already put one on tile 0
    // if the saved item were not there yet.
    UseRemote({{"box_click_amount", 1}});
    Start({.board = {{0, Tires, 9}}, .boxLevel = 1});
    // Late in a run, a step is due in the scene's first frame.
    Wait(0.6);
    Scenes::Load("GameScene");
    Wait(0.5);
    EXPECT_EQ(ShownBoard(), SavedBoard());
    EXPECT_EQ(SavedBoard()[0], (app::BoardItem{0, Tires, 9}));
}

TEST_F(BoxSpawner, ABoxMadeWhileTheBoardIsHiddenWorksLikeAnyOther) {
    Start({.board = {{0, Body, 1}}, .boxLevel = 4});
    MergeGame::Find()->CloseMergeGame();
    Wait(11);
    EXPECT_GT(Coins(), 0);
    MergeGame::Find()->OpenMergeGame();

    Tap("Tile1");
    Drag("Tile1", "Tile5");
    const std::int64_t before = Coins();
    ASSERT_TRUE(RunUntil([&] { return Coins() != before; }, 5));
    // A part pays its level: 1 for the one on tile 0 and 4 for the box that was opened and moved.
    EXPECT_EQ(Coins() - before, 1 + 4);
    EXPECT_EQ(ShownBoard(), SavedBoard());
}

TEST_F(BoxSpawner, AFullBoardRefusesTapsAndPointsAtTheBinOnce) {
    for (const bool isDismissed : {false, true}) {
        Start({.board = {{0, Body, 1}, {1, Body, 2}, {2, Tires, 1}, {3, Engine, 1}, {4, Engine, 1}, {5, Tires, 1}},
               .boxLevel = 1,
               .patch = R"({"TutorialData": {"isDeleteTutFinis": false}})"});
        int refusals = 0;
        CreateBoxFillComponent::OnBoxTapNoSpace.Add([&] { ++refusals; });
        Tap("BoxButton");
        EXPECT_EQ(refusals, 1);
        ASSERT_TRUE(IsVisible("DeleteHint"));

        // Both ways end with six items. After the drag, tile 0 is free and the next box takes it
        // within the 12 s.
        isDismissed ? Tap("DeleteHint/Close") : Drag("Tile0", "Bin");
        Wait(12);
        EXPECT_THAT(SavedBoard(), SizeIs(6));
        EXPECT_FALSE(IsVisible("DeleteHint"));
        EXPECT_THAT(TakeEvents("tutorialStep"), SizeIs(2));
    }
}

TEST_F(BoxSpawner, TheDeleteHintStartsAtAPartThatTheCarDoesNotWear) {
    Start({.board = {{0, Body, 1}, {1, Tires, 3}, {2, Tires, 2}, {3, Engine, 4}, {4, Engine, 5}, {5, Engine, 3}},
           .boxLevel = 1,
           .patch = R"({"TutorialData": {"isDeleteTutFinis": false}})"});
    Tap("BoxButton");
    WaitFor("DeleteHint/Hand");
    // The best of each kind lie on tiles 0, 1 and 4, so tile 2 holds the first spare.
    EXPECT_LT(glm::distance(Vec2(Find("DeleteHint/Hand")->Position()), CenterOf("Tile2")), 1);
}

}  // namespace
}  // namespace merge
