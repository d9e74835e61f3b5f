/*
 * Fills two timed bins with spare parts and checks how they count, lock, empty and remember their
 * state. OldBin locks when full and empties in one go; BinTest frees one slot per countdown,
 * refuses the best part and can gain extra room by an advert. The tests compare a short state text
 * of count, capacity, time left and lock, and restart the game with or without time away to check
 * what was saved.
 */
#include "engine/storage/Prefs.h"
#include "legacy/bins/BinTest.h"
#include "legacy/bins/OldBin.h"
#include "play/board/BinFixture.h"

namespace legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OlderBins : public BinFixture {
protected:
    // One name serves twice: "OldBin" is the object to drop on and, with "Scene" added, the scene
    // to boot.
    void StartWith(std::string bin, std::string prefs = "{}") {
        binName = std::move(bin);
        options.scene = binName + "Scene";
        // Booting by way of the tutorial keeps the live bin from touching the keys first.
        Start({.board = Spares(), .tiles = 16, .isTutorialPlayed = false, .prefs = std::move(prefs)});
    }

    std::string State() const { return StateOf<TimedBin>(); }
};

TEST_F(OlderBins, OldBinLocksAtFiveUntilItsTimeIsUp) {
    StartWith("OldBin");
    Drag("Tile15", "OldBin");
    DropSpares(3);
    EXPECT_EQ(State(), "4/5");
    // Tries one part more than fits: 4 + 2 would be 6, but the bin stops at 5. So 16 - 5 = 11
    // parts stay on the board and five events are sent, each a fifth of the capacity further.
    DropSpares(2);
    EXPECT_EQ(State(), "5/5 02:00 locked");
    EXPECT_EQ(SavedBoard().size(), 11u);
    std::vector<int> percents;
    for (const Json& event : TakeEvents("binEngagement")) percents.push_back(event["capacity"]);
    EXPECT_THAT(percents, ElementsAre(20, 40, 60, 80, 100));

    Wait(120);
    EXPECT_EQ(State(), "0/5");
}

TEST_F(OlderBins, OldBinOpensForAWatchedAdvertOnly) {
    StartWith("OldBin");
    Tap("OldBin");
    EXPECT_THAT(heard.TakeNames("advert"), IsEmpty());

    DropSpares(5);
    Tap("OldBin");
    // Closing the card before the advert is watched earns nothing, so the bin must still be
    // locked. Only the watched one empties it, and the restart shows that this was saved.
    Tap("AdvertCard/Close");
    Wait(0.1);
    EXPECT_THAT(State(), testing::EndsWith("locked"));
    Tap("OldBin");
    WatchAdvert("RV_Bin");
    EXPECT_EQ(State(), "0/5");
    Restart();
    EXPECT_EQ(State(), "0/5");
}

TEST_F(OlderBins, OldBinsLockRunsOnWhileTheGameIsClosed) {
    StartWith("OldBin");
    DropSpares(5);
    Restart(60s);
    // A few frames may pass around the restart, so either second is accepted.
    EXPECT_THAT(State(), testing::MatchesRegex("5/5 (01:00|00:59) locked"));
    Restart(60s);
    EXPECT_EQ(State(), "0/5");
    EXPECT_EQ(Prefs::GetInt("BinCount"), 0);
}

TEST_F(OlderBins, OldBinSwellsUnderAPartUnlessItIsClosed) {
    StartWith("OldBin");
    const Ref<OldBin> bin = Scenes::Find<OldBin>();
    for (const bool isOpen : {true, false}) {
        FingerDown(CenterOf("Tile0"));
        FingerMove(CenterOf("Tile1"));
        FingerMove(CenterOf("OldBin"));
        Wait(0.2);
        EXPECT_FLOAT_EQ(bin->Object().LocalScale().x, isOpen ? 1.3f : 1.2f);
        EXPECT_EQ(bin->btnImage->GetSprite(), isOpen ? bin->deleteSprite : bin->defaultSprite);
        FingerMove(CenterOf("Tile0"));
        FingerUp();
        Wait(0.5);
        // Closes the bin for the second pass. The part was brought back to its own tile before the
        // finger went up, so the bin has not taken it.
        bin->BinClose();
    }
}

TEST_F(OlderBins, AnUnreadableTimeStampCountsAsAbsent) {
    const struct {
        const char *bin, *whenFull;
        std::vector<std::string> startLog;
    } cases[] = {{"OldBin", "5/5 02:00 locked", {}}, {"BinTest", "5/5 00:45 locked", {"3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        // The count of 3 is kept although the time stamp can't be read, but the 30 seconds left
        // are not: once full, each bin starts its whole countdown, 02:00 or 00:45.
        StartWith(c.bin, R"({"LastSaveTime": "last Tuesday", "RemainingTime": 30.0, "BinCount": 3})");
        EXPECT_EQ(heard.TakeErrors(), c.startLog);
        EXPECT_EQ(State(), "3/5");
        DropSpares(2);
        EXPECT_EQ(State(), c.whenFull);
    }
}

TEST_F(OlderBins, BinTestKeepsTheBestPartAndFreesItsSlotsOneByOne) {
    UseRemote({{"bin_capacity", 3}, {"countdown", 10}});
    StartWith("BinTest");
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("3"));
    Drag("Tile15", "BinTest");
    EXPECT_EQ(State(), "0/3");
    EXPECT_THAT(heard.TakeNames("sound"), Contains("WrongMerge"));

    DropSpares(3);
    EXPECT_EQ(State(), "3/3 00:10 locked");
    // Each countdown of 10 seconds frees one slot. The first also lifts the lock, and the two
    // parts left need 2 * 10 = 20 seconds more.
    Wait(10);
    EXPECT_EQ(State(), "2/3 00:10");
    Wait(20);
    EXPECT_EQ(State(), "0/3");
    EXPECT_EQ(Prefs::GetInt("BinCount"), 0);
}

TEST_F(OlderBins, BinTestsExtraRoomLastsUntilItIsFull) {
    StartWith("BinTest");
    DropSpares(3);
    Tap("BinTest");
    WatchAdvert("RV_Bin + 5");
    EXPECT_EQ(State(), "0/7");
    Tap("BinTest");
    EXPECT_THAT(heard.TakeNames("advert"), IsEmpty());

    DropSpares(2);
    // With the extra room in use nothing is freed over time: an hour away leaves both parts in
    // place.
    Restart(1h);
    EXPECT_EQ(State(), "2/7");
    // 2 + 5 = 7 uses up the extra room, and the bin falls back to its usual five, locked.
    DropSpares(5);
    EXPECT_EQ(State(), "5/5 00:45 locked");

    // No tap comes before the advert here: dropping on the locked bin is enough to offer it.
    DropSpares();
    WatchAdvert("RV_Bin");
    EXPECT_EQ(State(), "0/5");
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("3", "3"));
}

TEST_F(OlderBins, BinTestCatchesUpWithTimeAway) {
    StartWith("BinTest");
    DropSpares(4);
    Restart(100s);
    // About 44 s were left: one slot freed then, and one 45 s later, 11 s ago.
    EXPECT_THAT(State(), testing::MatchesRegex("2/5 00:3[45]"));
    // The two parts left need about 35 + 45 = 80 seconds, so an hour is far more than enough, and
    // the count stops at 0.
    Restart(1h);
    EXPECT_EQ(State(), "0/5");
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("3", "1"));
}

}  // namespace
}  // namespace legacy
