#include "merge/board/Bin.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFiles.h"
#include "play/board/BinFixture.h"
#include "services/skipits/SkipItsController.h"

namespace merge {
namespace {

using testing::ElementsAre;

class DeleteBin : public BinFixture {
protected:
    void StartWith(std::string prefs = "{}") { Start({.board = Spares(), .tiles = 16, .prefs = std::move(prefs)}); }
    std::string State() const { return StateOf<Bin>(); }
};

TEST_F(DeleteBin, FillsLocksAndFreesItsSlotsOneByOne) {
    StartWith();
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
    EXPECT_EQ(ShownBoard().size(), 16u);

    DropSpares(5);
    services::SkipItsController::Add(1);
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
    Restart(1h);
    Tap("Bin");
    EXPECT_FALSE(IsVisible("AdvertCard"));
    EXPECT_EQ(State(), "6/7");
    DropSpares();
    EXPECT_EQ(State(), "5/5 00:45 locked");

    Tap("Bin");
    WatchAdvert("RV_Bin+5");
    EXPECT_EQ(State(), "0/5");
}

TEST_F(DeleteBin, CatchesUpAcrossARestart) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {40s, "2/5 00:40"}, {100s, "0/5 00:10"}, {200s, "0/5"}};
    for (const auto& [away, state] : cases) {
        StartWith();
        DropSpares(2);
        Wait(15);
        Restart(away);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(DeleteBin, MakesSenseOfStrangePreferences) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"BinSize": 0, "BinSizeKeyDefault": -2, "BinCount": -3})", "0/5"},
        {R"({"BinCount": 99})", "5/5 00:45 locked"},
        {R"({"BinCount": 8, "BinSize": 8, "MoreRVWatched": 1})", "5/5 00:45 locked"},
        {R"({"BinCount": 2, "RemainingTime": 9.0, "LastSaveTime": "1.1.2030 11:00"})", "2/5 00:45"},
        // The clock went backwards: as after no time at all, when the timer restarts at nothing.
        {R"({"BinCount": 3, "RemainingTime": 9.0, "LastSaveTime": "2031-01-01T00:00:00+02:00"})", "2/5 00:45"},
    };
    for (const auto& [prefs, state] : cases) {
        StartWith(prefs);
        EXPECT_EQ(State(), state) << prefs;
    }
}

}  // namespace
}  // namespace merge
