/*
 * Plays the garage tutorial from the first hint to the main screen, both as a player who obeys and
 * as one who fumbles. The hinted steps come first and are counted in `counters`; after them the
 * pilot merges freely until the level data marks the tutorial as played. ObeyHintsUntil brings a
 * test to a given step, and Finish goes on from wherever the game stands. Sounds and analytics are
 * read from the journal, which is emptied before an action so that the check after it sees that
 * action alone.
 */
#include <nlohmann/json.hpp>

#include "autoplay/Boards.h"
#include "autoplay/TutorialPilot.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "play/PlayTest.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "tutorial/TuttorialCarControl.h"
#include "tutorial/TuttorialController.h"
#include "tutorial/board/FillItem.h"
#include "tutorial/board/MergeGame.h"
#include "tutorial/board/Tile.h"

namespace {

using namespace engine;
using services::EInterstitialShowStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using tutorial::TuttorialCarControl;
using tutorial::TuttorialController;
using TutorialGarage::Item;

class Tutorial : public PlayTest {
protected:
    static constexpr int kTiles = 6;

    static TuttorialController& Script() { return TuttorialController::Instance(); }
    static TuttorialCarControl& Car() { return TuttorialCarControl::Instance(); }
    static TutorialGarage::MergeGame& Game() { return *Scenes::Find<TutorialGarage::MergeGame>(); }
    static Ref<Item> ItemOn(int tile) { return At(Game().tiles, tile)->ItemObject; }
    static bool IsOver() { return core::CurrentLevel().isTuttorialPlayed; }
    // Blockages is a set of flags, so the tutorial's bit is tested by itself and other reasons may
    // be set beside it.
    static bool BlocksInterstitials() {
        return static_cast<int>(services::InterstitialsAndBannerController::Blockages()) &
               static_cast<int>(EInterstitialShowStatus::Tutorial);
    }

    autoplay::TutorialPilot pilot{*this};

    void ObeyHintsUntil(int step) {
        for (int touches = 0; Script().counters < step; ++touches) {
            // The first step takes ten touches and each later one a single touch, so five steps
            // need 14 and stay within the limit of 15. Beyond the limit the hint is not moving the
            // tutorial on, and the error ends what would be an endless loop.
            if (touches > 10 + step) throw Error("Hint {} leads nowhere", Script().counters);
            pilot.ObeyHint();
        }
    }

    void Finish() {
        ObeyHintsUntil(TuttorialController::kHintedSteps);
        // Gives up quietly after 200 moves, so a caller that needs the tutorial to be over has to
        // check IsOver itself.
        for (int move = 0; move < 200 && !IsOver(); ++move) pilot.PlaySensibly();
    }

    /// One press, move or lift of one of two fingers, mostly at something that answers.
    void FumbleOnce(RandomStream& random, std::array<bool, 2>& isDown) {
        const int finger = random.Range(0, 2);
        // The upper bound is excluded, so `aim` runs from 0 to 7: 0 to 5 are the tiles, 6 is the
        // box button and 7 a random point on the screen.
        const int aim = random.Range(0, kTiles + 2);
        const Vec2 point = aim > kTiles ? Vec2(random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f))
                                        : CenterOf(aim == kTiles ? "BoxButton" : autoplay::TileName(aim));
        // `isDown` keeps the gestures well formed: a lifted finger can just press, and a held one
        // moves about a third of the time and is otherwise lifted.
        if (!isDown[finger]) {
            FingerDown(point, finger);
            isDown[finger] = true;
        } else if (random.Value() < 0.35f) {
            FingerMove(point, finger);
        } else {
            FingerUp(finger);
            isDown[finger] = false;
        }
    }

    /// The tutorial's analytics so far, as "1 FillBox started", "tires_car" and the like.
    std::vector<std::string> TakeSteps() {
        std::vector<std::string> steps;
        for (const JournalEntry& event : heard.Take("analytics")) {
            const auto params = nlohmann::json::parse(event.details).at("params");
            // The ID is printed as JSON, so the number 1 gives a bare 1, while a text would keep
            // its quotes and miss the expected string.
            if (event.name == "tutorialStep" && params.at("tutorialName") == "GarageTuttorial")
                steps.push_back(fmt::format("{} {} {}", params.at("stepID").dump(),
                                            params.at("stepName").get<std::string>(),
                                            params.at("stepStatus").get<std::string>()));
            if (event.name.starts_with("mission") || event.name == "itemUpgrades") steps.push_back(event.name);
        }
        return steps;
    }
};

TEST_F(Tutorial, ANewPlayerIsLedToTheMainScreenAndNeverSeesItAgain) {
    Start();
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("GarageBG"));
    EXPECT_TRUE(BlocksInterstitials());

    // One text for each hinted step, indexed by the step.
    const char* instructions[] = {"Tap to open boxes faster, unlock parts and modify your car", "Tap the box",
                                  "Tap the box", "Tap the box", "Drag and drop to merge"};
    for (int step = 0; step < TuttorialController::kHintedSteps; ++step) {
        EXPECT_THAT(TextsOf("Instruction"), ElementsAre(instructions[step]));
        EXPECT_EQ(IsVisible("FirstPanel"), step == 0);
        EXPECT_EQ(IsVisible("SecondPanel"), step >= 2);
        EXPECT_FALSE(IsVisible("Goal"));
        // The first step fills the box with ten touches; each of the others takes one.
        for (int touch = 0; touch < (step == 0 ? 10 : 1); ++touch) pilot.ObeyHint();
        ASSERT_EQ(Script().counters, step + 1);
    }
    for (const char* gone : {"Hint", "Instruction", "SecondPanel", "Spotlight"}) EXPECT_FALSE(IsVisible(gone)) << gone;
    EXPECT_TRUE(IsVisible("Goal"));

    Finish();
    // The journal was not read for analytics until now, so the list covers the tutorial from its
    // start, and its order is checked as well. The three upgrades come from the merges of tires,
    // engine and body.
    EXPECT_THAT(
        TakeSteps(),
        ElementsAre("missionStarted", "1 FillBox started", "1 FillBox completed", "2 OpenBlueBox started",
                    "2 OpenBlueBox completed", "3 OpenStandartBox started", "3 OpenStandartBox completed",
                    "4 OpenStandartBox started", "4 OpenStandartBox completed", "5 Drag&Drop started",
                    "5 Drag&Drop completed", "itemUpgrades", "itemUpgrades", "itemUpgrades", "missionCompleted"));
    Wait(1.3);
    EXPECT_NEAR(Script().garajKapisi->LocalPosition().z, 0.042f, 1e-5f);
    WaitForScene("GameScene", 1);
    EXPECT_FALSE(BlocksInterstitials());
    // Nothing from the tutorial's tiles is carried over to the main board.
    EXPECT_THAT(SavedBoard(), IsEmpty());

    // Kill and Start instead of Restart: the progress must have been saved by then, without
    // waiting for an orderly exit.
    Kill();
    Start();
    EXPECT_EQ(Scenes::CurrentName(), "GameScene");
    EXPECT_EQ(core::CurrentLevel().Race, 2);
}

TEST_F(Tutorial, TheCarAnswersEachMergeWithAHopAndItsNewPart) {
    Start();
    const auto isEngineShown = [] { return Car().bodyList[0]->Child(0).IsActiveInHierarchy(); };
    // Call it straight after a merge. It looks one frame later for the hop and 0.9 seconds after
    // that for the rest pose, so time spent in between could miss the hop.
    const auto expectHop = [&] {
        Step();
        EXPECT_EQ(Car().anim->StateName(), "Upgrade");
        Wait(0.9);
        EXPECT_EQ(Car().anim->StateName(), "Parked");
    };

    // The last hinted step is the merge of the tires, so the first hop is already due here.
    ObeyHintsUntil(TuttorialController::kHintedSteps);
    expectHop();
    // Each wheel holder must have switched from its first model to its second, with no wheel left
    // behind.
    for (const auto& holder : Car().tiersList)
        EXPECT_TRUE(!holder->Child(0).IsActiveSelf() && holder->Child(1).IsActiveInHierarchy());

    EXPECT_FALSE(isEngineShown());
    while (Car().engineLevel == 0) pilot.PlaySensibly();
    expectHop();
    EXPECT_TRUE(isEngineShown());

    while (Car().bodyLevel == 0) pilot.PlaySensibly();
    expectHop();
    EXPECT_TRUE(!Car().bodyList[0]->IsActiveSelf() && Car().bodyList[1]->IsActiveInHierarchy());
}

TEST_F(Tutorial, ACarPastItsLastModelKeepsTheLast) {
    Start();
    // Far more upgrades than there are models, so the level runs past the end of both lists and
    // the last entry has to stay on.
    for (int i = 0; i < 30; ++i) {
        Car().BodyUpgrade();
        Car().TiersUpgrade();
    }
    EXPECT_TRUE(Car().bodyList.back()->IsActiveSelf());
    EXPECT_TRUE(Car().tiersList[0]->Children().back()->IsActiveSelf());
}

TEST_F(Tutorial, NoFumblingLeavesItUnableToFinish) {
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Start({.isTutorialPlayed = false});
        // Each run lets go of the player's hand at another point, and for another length of time.
        ObeyHintsUntil(seed % 6);
        RandomStream random(seed);
        std::array<bool, 2> isDown{};
        // The fumbling grows with the seed: none at all for 0, up to 1560 gestures for 39. It
        // stops early if the random touches happen to finish the tutorial.
        for (int i = 0; i < 40 * seed && !IsOver(); ++i) {
            FumbleOnce(random, isDown);
            // A rare pause of four seconds lets timers and animations run on in whatever state the
            // fingers left.
            if (random.Value() < 0.005f) Wait(4);
        }
        // Lifts whatever is still held, so that the pilot begins with both fingers free, and the
        // short wait lets an interrupted drag settle.
        for (const int finger : {0, 1})
            if (isDown[finger]) FingerUp(finger);
        Wait(0.4);

        if (!IsOver()) Finish();
        ASSERT_TRUE(IsOver());
        WaitForScene("GameScene", 3);
        EXPECT_EQ(core::CurrentLevel().Race, 2);
    }
}

TEST_F(Tutorial, TheBoxButtonRestsUntilTheBlueBoxIsOpenedAndThenAlsoRunsByItself) {
    Start();
    // Longer than the ten seconds in which the button later makes a box by itself, so an empty
    // list shows that its clock is not running yet.
    Wait(12);
    EXPECT_THAT(Game().items, IsEmpty());

    ObeyHintsUntil(TuttorialController::OpenBlueBox);
    heard.Take("sound");
    Tap("BoxButton");
    EXPECT_THAT(heard.TakeNames("sound"), IsEmpty());

    Tap("Tile0");
    // The two checks bracket the clock: no box after 9.5 seconds, one by 10.5. It lands on Tile0,
    // the one free tile, and fills the board.
    Wait(9.5);
    EXPECT_FALSE(ItemOn(0));
    Wait(1);
    EXPECT_TRUE(ItemOn(0));

    // On a full board it counts neither taps nor time.
    Tap("BoxButton");
    Wait(3);
    EXPECT_THAT(TextsOf("BoxButton/Bar"), ElementsAre("10"));
}

TEST_F(Tutorial, TheBlueBoxOpensOnceThoughADragBringsItSeveralEvents) {
    Start();
    ObeyHintsUntil(TuttorialController::OpenBlueBox);
    heard.Take("sound");
    // A drag delivers a press, moves and a lift to the same box. If more than one of them opened
    // it, there would be further sounds and the counter would stand past OpenFirstBox.
    Drag("Tile0", "Tile1");
    EXPECT_THAT(heard.TakeNames("sound"), ElementsAre("BoxOpen"));
    EXPECT_EQ(Script().counters, TuttorialController::OpenFirstBox);
    EXPECT_EQ(Game().items.size(), 5u);
}

TEST_F(Tutorial, OnlyOpenedTwinsMergeAndAnEmptyTileTakesAnything) {
    Start();
    ObeyHintsUntil(TuttorialController::kHintedSteps);
    // Opens the boxes on tiles 3 and 5 but leaves 4 closed, to have both an opened and an unopened
    // partner for the item on 3.
    Tap("Tile3");
    Tap("Tile5");
    const Ref<Item> engine = ItemOn(3);
    heard.Take("sound");

    // Onto its twin's closed box, onto another kind, and onto another level.
    for (const int tile : {4, 5, 2}) {
        // Each refused drag must send the item home, since the next pass picks it up from Tile3
        // again.
        Drag("Tile3", autoplay::TileName(tile));
        EXPECT_THAT(heard.TakeNames("sound"), ElementsAre("WrongMerge"));
        EXPECT_TRUE(IsVisible("Tile3/Refused"));
        Wait(0.6);
        EXPECT_FALSE(IsVisible("Refused"));
    }
    Drag("Tile3", "Tile1");
    // The very same item must have moved, not a copy, and it must sit exactly on the tile's
    // centre.
    EXPECT_EQ(ItemOn(1), engine);
    EXPECT_FALSE(ItemOn(3));
    EXPECT_EQ(Vec2(engine->Object().Position()), CenterOf("Tile1"));
}

TEST_F(Tutorial, ATileTakesNoDropFromASecondFinger) {
    Start();
    ObeyHintsUntil(TuttorialController::kHintedSteps);
    const Ref<Item> second = ItemOn(4);
    // Finger 0 keeps its item in the air throughout. The second finger's drop on the empty Tile1
    // is refused, and its item still belongs to Tile4.
    FingerDown(CenterOf("Tile3"), 0);
    FingerMove(CenterOf("Tile0"), 0);
    FingerDown(CenterOf("Tile4"), 1);
    FingerMove(CenterOf("Tile1"), 1);
    FingerUp(1);
    EXPECT_FALSE(ItemOn(1));
    EXPECT_EQ(ItemOn(4), second);
}

TEST_F(Tutorial, OnceItIsOverTheBoardIsStillAndQuittingKeepsTheProgress) {
    Start();
    Finish();
    heard.Take("sound");
    const Ref<Item> tyre = ItemOn(2);
    Tap("BoxButton");
    Drag("Tile2", "Tile1");
    // A repeated finish has to pass without effect, just like the tap and the drag before it.
    Game().TutorialFinished();
    EXPECT_THAT(heard.TakeNames("sound"), IsEmpty());
    EXPECT_EQ(ItemOn(2), tyre);

    Restart();
    EXPECT_EQ(Scenes::CurrentName(), "GameScene");
    EXPECT_EQ(core::CurrentLevel().Race, 2);
}

TEST(SpawnList, RepeatsPastItsEndWithoutTheFillBox) {
    std::vector<int> indexes;
    for (int number = 1; number <= 9; ++number) indexes.push_back(TutorialGarage::SpawnListIndex(number, 5));
    // After 4 the index goes back to 2 and not to 1, which gives a cycle of three: numbers 5 and 8
    // both lead to 2.
    EXPECT_THAT(indexes, ElementsAre(1, 2, 3, 4, 2, 3, 4, 2, 3));
}

}  // namespace
