/*
 * Plays the old tutorial scene: the gauge that makes boxes, delete mode, a full board and the
 * pulsing hints. The constructor starts a new game, so each test begins with an empty board and a
 * fresh gauge. A box comes from ten steps, made by taps or by time, and the bar shows how many are
 * left.
 */
#include "legacy/tutorial/TutorialManager.h"
#include "legacy/tutorial/TuttorialMerge.h"
#include "play/PlayTest.h"

namespace legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OlderTutorial : public PlayTest {
protected:
    OlderTutorial() {
        options.scene = "OldTutorialScene";
        Start({});
    }

    void TapForBoxes(int times) {
        for (int i = 0; i < times; ++i) Tap("BoxButton");
    }
};

TEST_F(OlderTutorial, TenStepsMakeABoxAndTheFirstIsSpecial) {
    // With the filling by time switched off, the nine taps are the only steps, so the bar still
    // reads "1" after 12 seconds.
    TuttorialMerge::Instance().isFillActive = false;
    TapForBoxes(9);
    Wait(12);
    EXPECT_THAT(TextsOf("BoxButton/Bar"), ElementsAre("1"));
    EXPECT_THAT(SavedBoard(), IsEmpty());

    TapForBoxes(1);
    Wait(0.2);
    EXPECT_THAT(TextsOf("BoxButton/Bar"), ElementsAre("10"));
    EXPECT_EQ(TuttorialMerge::Instance().tapFillImage->FillAmount(), 0);

    TuttorialMerge::Instance().isFillActive = true;
    // Ten seconds of filling make the second box, with half a second to spare.
    Wait(10.5);
    EXPECT_EQ(SavedBoard(), (Board{{0, Engine, 1, false}, {1, Tires, 1, false}}));
}

TEST_F(OlderTutorial, DeleteModeAndAFullBoardHoldTheGauge) {
    Tap("DeleteMode");
    TapForBoxes(10);
    Wait(11);
    TuttorialMerge::Instance().FillAllTiles();
    Step();
    EXPECT_THAT(SavedBoard(), IsEmpty());

    Tap("DeleteMode");
    Tap("FiveBoxes");
    Step();
    EXPECT_EQ(SavedBoard().size(), 5u);
    // Time enough for more than one box, yet just one is added: the sixth fills the board, and the
    // gauge then waits at ten steps left.
    Wait(15);
    EXPECT_EQ(SavedBoard().size(), 6u);
    EXPECT_THAT(TextsOf("BoxButton/Bar"), ElementsAre("10"));
}

TEST_F(OlderTutorial, AHintShowsUntilTheNextTouch) {
    const struct {
        std::string name;
        float pulsesTo;
    } hints[] = {{"Tap", 0.8f}, {"Swirl", 1}, {"Room", 0.8f}, {"Daily", 1.05f}};
    for (const auto& hint : hints) {
        SCOPED_TRACE(hint.name);
        // The name builds both the button, "ShowTap", and the hint, "TapHint".
        Tap("Show" + hint.name);
        Wait(0.8);
        EXPECT_NEAR(Find(hint.name + "Hint")->LocalScale().x, hint.pulsesTo, 0.01);
        EXPECT_TRUE(TutorialManager::Instance().isTutorialOpened);
        FingerDown({540, 1300});
        EXPECT_FALSE(IsVisible(hint.name + "Hint"));
        EXPECT_FALSE(TutorialManager::Instance().isTutorialOpened);
        FingerUp();
    }

    TutorialManager::Instance().isActive = false;
    Tap("ShowTap");
    EXPECT_FALSE(IsVisible("TapHint"));
}

}  // namespace
}  // namespace legacy
