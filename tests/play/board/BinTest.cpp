/*
 * Plays the bin with drags, taps and waits, or starts it from hand-written preferences, and reads
 * it back as one text such as "4/5 00:45". StartWith lays out fifteen spare engines and a better
 * one. A used slot frees after 45 s, one slot after the other, and a full bin is locked until a
 * slot frees or an offer empties it. The later tests restart the game or move its calendar, to see
 * that the count and the time left carry over.
 */
#include "merge/board/Bin.h"

#include "engine/platform/IsoTime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFiles.h"
#include "play/board/BinFixture.h"
#include "services/skipits/SkipItsController.h"

namespace merge {
namespace {

using testing::ElementsAre;

class DeleteBin : public BinFixture {
protected:
    // The preferences are raw JSON, so a test can give values that the game itself wouldn't write.
    // The default has no bin keys at all.
    void StartWith(std::string prefs = "{}") { Start({.board = Spares(), .tiles = 16, .prefs = std::move(prefs)}); }
    std::string State() const { return StateOf<Bin>(); }
};

TEST_F(DeleteBin, FillsLocksAndFreesItsSlotsOneByOne) {
    StartWith();
    // The best engine is refused, so the count stays at 0 and 16 parts remain. The five drops that
    // follow leave 11.
    Drag("Tile15", "Bin");
    EXPECT_EQ(State(), "0/5");

    DropSpares(5);
    EXPECT_EQ(State(), "5/5 00:45 locked");
    EXPECT_EQ(SavedBoard().size(), 11u);
    std::vector<int> percents;
    for (const Json& event : TakeEvents("binEngagement")) percents.push_back(event["capacity"]);
    EXPECT_THAT(percents, ElementsAre(20, 40, 60, 80, 100));

    Wait(45);
    EXPECT_EQ(State(), "4/5 00:45");
    // Four slots are left and each takes a whole countdown, so they need 4 * 45 = 180 s together.
    Wait(4 * 45);
    EXPECT_EQ(State(), "0/5");
}

TEST_F(DeleteBin, ATickOfItsCountdownIsOneCommit) {
    StartWith();
    DropSpares(2);
    const engine::StoredFiles& files = engine::StoredFiles::Get();
    std::uint64_t before = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // `before` is renewed as long as the count has not reached 1, so it ends with the
            // commits from just ahead of the tick. Reading it after the wait would count the
            // tick's own commit in.
            if (engine::Prefs::GetInt(Bin::BinCountKey) == 1) return true;
            before = files.CommitsHanded();
            return false;
        },
        46));
    EXPECT_EQ(files.CommitsHanded(), before + 1);
    EXPECT_THAT(OnDisk("prefs.json"), testing::ContainsRegex("\"BinCount\": 1\\b"));
}

TEST_F(DeleteBin, ADropOnALockedBinOffersToEmptyIt) {
    StartWith(R"({"BinCount": 5})");
    DropSpares();
    Tap("AdvertCard/Close");
    Wait(0.1);
    EXPECT_EQ(State(), "5/5 00:45 locked");

    DropSpares();
    WatchAdvert("RV_Bin");
    EXPECT_EQ(State(), "0/5");
    // The part whose drop brought up the offer is back on the board: the advert empties the bin
    // but does not put the part in.
    EXPECT_EQ(ShownBoard().size(), 16u);

    DropSpares(5);
    services::SkipItsController::Add(1);
    // Read after the gift and before the drop, as the drop on the full bin spends a skip-it at
    // once where it would otherwise offer the advert.
    const int skipIts = services::SkipItsController::Amount;
    DropSpares();
    EXPECT_EQ(State(), "0/5");
    EXPECT_EQ(*services::SkipItsController::Amount, skipIts - 1);
}

TEST_F(DeleteBin, ATapOffersMoreRoomUntilItNextFills) {
    StartWith();
    DropSpares(3);
    Tap("Bin");
    WatchAdvert("RV_Bin+5");
    EXPECT_EQ(State(), "0/7");

    DropSpares(6);
    // An hour would empty a bin that counts down. This one still says 6/7 and shows no timer, so
    // with the extra room it frees nothing by itself, nor does a tap offer more.
    Restart(1h);
    Tap("Bin");
    EXPECT_FALSE(IsVisible("AdvertCard"));
    EXPECT_EQ(State(), "6/7");
    // The seventh part fills the larger bin, which goes back to five slots, locked, with a new
    // countdown.
    DropSpares();
    EXPECT_EQ(State(), "5/5 00:45 locked");

    // On a locked bin the same advert empties the slots but adds none, hence 0/5 and not 0/7.
    Tap("Bin");
    WatchAdvert("RV_Bin+5");
    EXPECT_EQ(State(), "0/5");
}

TEST_F(DeleteBin, CatchesUpFromTheTimeThatWasLeft) {
    using namespace std::chrono;
    constexpr const char* kSaved = "2030-01-01T12:00:00Z";
    // The time away first uses up what was left, then whole countdowns of 45 s. With 5 used, 40 s
    // left and 100 s away, one slot frees after 40 s and another after 85 s. The last 15 s come
    // off the next countdown, which gives "3/5 00:30".
    const struct {
        int used;
        float left;
        seconds away;
        const char* state;
    } cases[] = {
        {3, 40, 5s, "3/5 00:35"},
        {3, 40, 30s, "3/5 00:10"},
        {5, 40, 100s, "3/5 00:30"},
        {5, 2, 40s, "4/5 00:07"},
        {5, 40, 0s, "5/5 00:40 locked"},
        {5, 40, 240s, "0/5"},
        // The slot frees as its time runs out, and the next starts a whole countdown.
        {3, 40, 40s, "2/5 00:45"},
        {5, 40, 40s + 45s, "3/5 00:45"},
        {3, 40, 40s + 2 * 45s - 1s, "1/5 00:01"},
        {3, 40, 40s + 2 * 45s, "0/5"},
        // The clock set back, or a time saved ahead of it: no time has passed.
        {5, 40, -365 * 24h, "5/5 00:40 locked"},
        {3, 40, -1min, "3/5 00:40"},
        // No more than a whole countdown was ever left.
        {2, 1000, 30s, "2/5 00:15"},
        // With no slot used there is nothing to count down.
        {0, 40, 5s, "0/5"},
        {-3, 40, 5s, "0/5"},
    };
    for (const auto& c : cases) {
        options.engine.calendarStart = ParseIsoTime(kSaved).value() + c.away;
        // The doubled braces are how fmt writes a single one.
        StartWith(
            fmt::format(R"({{"BinCount": {}, "RemainingTime": {}, "LastSaveTime": "{}"}})", c.used, c.left, kSaved));
        EXPECT_EQ(State(), c.state) << c.used << " used, " << c.left << " s left, " << c.away.count() << " s away";
    }
}

TEST_F(DeleteBin, AFullBinStaysFullAcrossARestartAndCountsOn) {
    using namespace std::chrono;
    // Past the last year that a saved time holds, the clock stops there for the bin.
    for (const sys_days today : {2030y / 1 / 1, 2250y / 1 / 1}) {
        SCOPED_TRACE(int(year_month_day(today).year()));
        options.engine.calendarStart = today;
        StartWith();
        DropSpares(5);
        Wait(10);
        EXPECT_EQ(State(), "5/5 00:35 locked");
        // Neither absence counts as time passed, so the 35 s stay. The pattern leaves room for the
        // second that the restarts themselves may use up.
        for (const seconds away : {0h, -365 * 24h}) {
            Restart(away);
            EXPECT_THAT(State(), testing::MatchesRegex("5/5 00:3[45] locked")) << away.count() << " s away";
        }
        Wait(35);
        EXPECT_THAT(State(), testing::MatchesRegex("4/5 00:4[45]"));
    }
}

TEST_F(DeleteBin, MakesSenseOfStrangePreferences) {
    // Sizes and counts out of range are pulled back to 0 to 5. A saved time that can't be read
    // also discards the 9 s left, so a whole countdown starts, whereas a readable time ahead of
    // the clock keeps them.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"BinSize": 0, "BinSizeKeyDefault": -2, "BinCount": -3})", "0/5"},
        {R"({"BinCount": 99})", "5/5 00:45 locked"},
        {R"({"BinCount": 8, "BinSize": 8, "MoreRVWatched": 1})", "5/5 00:45 locked"},
        {R"({"BinCount": 2, "RemainingTime": 9.0, "LastSaveTime": "1.1.2030 11:00"})", "2/5 00:45"},
        // The clock went backwards: as after no time at all.
        {R"({"BinCount": 3, "RemainingTime": 9.0, "LastSaveTime": "2031-01-01T00:00:00+02:00"})", "3/5 00:09"},
    };
    for (const auto& [prefs, state] : cases) {
        StartWith(prefs);
        EXPECT_EQ(State(), state) << prefs;
    }
}

}  // namespace
}  // namespace merge
