/*
 * Works on the live records of the data manager and checks their rules: which items make up the
 * car, how stale item pointers are resolved, what money reports and in what order, when tiles are
 * added, and how race lists are read past their end. Observers count or log the notifications, so
 * the tests also show which calls leave a record untouched.
 */
#include "core/DataManager.h"
#include "core/assets/RaceButtonSO.h"
#include "support/EngineTest.h"

using namespace core;
using testing::ElementsAre;
using enum ItemType;

namespace {

using Records = EngineTest;

// Returns the very pointer that was given to CreateItem, so a test can compare by identity and not
// just by content.
ItemDataPtr Put(ItemData item) {
    auto stored = std::make_shared<ItemData>(item);
    CurrentItems()->CreateItem(stored);
    return stored;
}

TEST_F(Records, TheCarIsMadeOfTheHighestOpenedParts) {
    // With no items at all the three kinds still count 1 each, which makes 3.
    EXPECT_EQ(CurrentItems()->GetCarLevel(), 3);
    Put({0, true, Body, 2});
    // Two opened bodies share level 4. The one created first wins, although the other lies on a
    // lower tile.
    const ItemDataPtr earliestBest = Put({5, true, Body, 4});
    Put({1, true, Body, 4});
    // An unopened box does not count: the engine adds 1 until OpenUpItem, and 5 afterwards.
    const ItemDataPtr box = Put({2, false, ItemType::Engine, 5});
    EXPECT_EQ(CurrentItems()->GetHighestItemByType(Body), earliestBest);
    EXPECT_EQ(CurrentItems()->GetCarLevel(), 4 + 1 + 1);

    CurrentItems()->OpenUpItem(box);
    EXPECT_EQ(CurrentItems()->GetCarLevel(), 4 + 5 + 1);
}

TEST_F(Records, AnItemFromBeforeASaveStillNamesTheStoredOne) {
    const ItemDataPtr old = Put({3, true, Tires, 1});
    // Saving replaces the records, so old is no longer the stored object and the calls below have
    // to find that one by its tile index.
    DataManager::Instance().Save();
    int notifications = 0;
    DataManager::Instance().ObservableItemsData.Subscribe(heard, [&](ItemsData&) { ++notifications; });

    CurrentItems()->UpdateItemTileIndex(old, 4);
    CurrentItems()->LevelUpItem(old);
    // The stored item went up to level 2 while old kept its own level. Old did take over tile
    // index 4, which is why the later calls can still find the item.
    EXPECT_EQ(old->ItemLevel, 1);
    EXPECT_EQ(CurrentItems()->GetItemsByTileIndex(4)->ItemLevel, 2);
    CurrentItems()->DeleteItemWithItemTileIndex(old);
    EXPECT_EQ(CurrentItems()->GetItemsByIndex(0), nullptr);
    EXPECT_EQ(notifications, 3);

    // None of these four calls finds anything to change, so the count stays at 3. CreateItem
    // ignores null without logging an error.
    CurrentItems()->CreateItem(nullptr);
    CurrentItems()->LevelUpItem(old);
    CurrentItems()->UpdateItemTileIndex(old, 0);
    CurrentItems()->UpdateItemTileIndex(nullptr, 0);
    EXPECT_EQ(notifications, 3);
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("No item found with Tile Index: 4", "itemData is null"));
}

TEST_F(Records, MoneyReportsAllButIdleIncomeBeforeItNotifies) {
    std::vector<std::string> events;
    Money::OnCurrencyTransaction.Add([&](int amount, std::int64_t balance, auto& cat, auto& source, auto& currency) {
        events.push_back(fmt::format("{} {} {} {} {}", amount, balance, cat, source, currency));
    });
    DataManager::Instance().ObservableMoney.Subscribe(heard,
                                                      [&](Money& m) { events.push_back(std::to_string(m.Coin)); });

    CurrentMoney()->AddMoney(10, "idle", "idle");
    CurrentMoney()->AddMoney(5, "rewards", "race_reward");
    // Spending is reported as a negative amount together with the new balance, and nothing stops
    // the balance at zero: 15 - 20 = -5.
    CurrentMoney()->SpendMoney(20, "bin", "bin_buy");
    EXPECT_THAT(events, ElementsAre("10", "5 15 rewards race_reward cash", "15", "-20 -5 bin bin_buy cash", "-5"));
}

TEST_F(Records, AddingATileAtTheCapChangesNothingSoEveryTileForSaleIsShown) {
    int notifications = 0;
    DataManager::Instance().ObservableTilesData.Subscribe(heard, [&](TilesData&) { ++notifications; });
    const auto counts = [] {
        const auto tiles = CurrentTiles();
        return std::tuple(tiles->activeTile, tiles->buyedTile, tiles->notOpenedTile);
    };

    // The board starts with 6 active tiles, so the first call adds the seventh as one not yet
    // opened. The second finds the cap of 7 reached and does not even notify.
    CurrentTiles()->AddTile(7);
    CurrentTiles()->AddTile(7);
    // A cap that has come down below the board since.
    CurrentTiles()->AddTile(6);
    EXPECT_EQ(counts(), std::tuple(7, 0, 1));
    EXPECT_EQ(notifications, 1);
    // Tiles are counted from 0, so index 6 is the seventh tile, which stays locked until it is
    // bought.
    EXPECT_FALSE(CurrentTiles()->IsTileUnlocked(6));

    CurrentTiles()->UpdateBuyedTile();
    CurrentTiles()->AddTile(7);
    EXPECT_EQ(counts(), std::tuple(7, 1, 0));
    EXPECT_TRUE(CurrentTiles()->IsTileUnlocked(6));
}

TEST_F(Records, EachRaceListEndsInItsOwnWay) {
    using enum RaceButtonSO::Difficulty;
    RaceButtonSO races;
    // The three lists differ beyond their last entry. Unlock levels fall back to 0, top rivals
    // repeat the last value, and difficulties start again from the front: 5 % 4 = 1, which is
    // Hard.
    races.raceUnlockLevels = {0, 5, 8};
    races.raceTopRivals = {4, 6, 9};
    races.raceDifficulties = {Normal, Hard, Normal, Extream};
    EXPECT_EQ(races.GetUnlockLevel(3), 0);
    EXPECT_EQ(races.GetTopRivals(10), 9);
    EXPECT_EQ(races.GetDifficulty(5), Hard);

    CurrentCar()->AddWinnedRaceCount();
    EXPECT_TRUE(races.CheckLevelUnlocked(5));
    EXPECT_FALSE(races.CheckLevelUnlocked(6));
    EXPECT_TRUE(races.CheckTopRivalReached(6));
}

}  // namespace
