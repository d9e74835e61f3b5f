/*
 * Changes the game's records through the data manager, with limits and prices from the remote
 * settings. A record is fetched at each call and not kept, so a cheat works on the one that is
 * current then. The upgrade cheats test their limit first and do nothing once it is reached. Coins
 * are added and spent under categories and a source of their own, which sets them apart from other
 * bookings.
 */
#include "debug/options/CheatOptions.h"

#include <algorithm>

#include "core/screens/CanvasManager.h"
#include "engine/storage/Prefs.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "services/remote/ABTestManager.h"

namespace debug {
namespace {

using services::ABTestManager;

constexpr int kCoins = 5000;
constexpr const char* kAddCategory = "debug_add";
constexpr const char* kRemoveCategory = "debug_remove";
constexpr const char* kSource = "debug";

/// An upgrade's list holds the price of leaving each level.
bool HasNextLevel(int level, const core::IntListSO& prices) {
    // With three prices, levels 0 to 2 can still rise, and level 3 can't.
    return level < Count(prices.intList);
}

}  // namespace

void CheatOptions::ClearPreferences() const {
    Prefs::DeleteAll();
}

void CheatOptions::AddTile() const {
    dataManager->ObservableTilesData.Value()->AddTile(ABTestManager::Instance().max_tile_amount);
}

void CheatOptions::UnlockTiles() const {
    const auto tiles = dataManager->ObservableTilesData.Value();
    // Needs both a count of unopened tiles above 0 and a last active tile that is still locked.
    // With five active tiles, the one tested has index 4.
    if (tiles->notOpenedTile > 0 && !tiles->IsTileUnlocked(tiles->activeTile - 1)) tiles->UpdateBuyedTile();
}

void CheatOptions::DeleteAllItemsOnGrid() const {
    const auto mergeGame = core::CanvasManager::Instance().GetCanvas<merge::MergeGame>();
    // Without a board the saved items stay as well, so the board and the record are cleared
    // together or not at all.
    if (!mergeGame) return;
    for (const auto& item : mergeGame->items)
        if (item) item->Object().Destroy();
    mergeGame->items.clear();

    const auto items = dataManager->ObservableItemsData.Value();
    items->itemsData.clear();
    items->UpdateClass();
}

void CheatOptions::AddMoney() const {
    dataManager->ObservableMoney.Value()->AddMoney(kCoins, kAddCategory, kSource);
}

void CheatOptions::RemoveMoney() const {
    const auto money = dataManager->ObservableMoney.Value();
    // Takes no more than there is: 1200 coins give 1200, and 8000 give 5000. The comparison is
    // made in 64 bits, so a balance too large for an int isn't cut short before it.
    const int amount = static_cast<int>(std::min<std::int64_t>(kCoins, money->Coin));
    if (amount > 0) money->SpendMoney(amount, kRemoveCategory, kSource);
}

void CheatOptions::UpgradeBoxLevel() const {
    const auto upgrades = dataManager->ObservableUIData.Value();
    // The box has two limits, the highest item level and the price list; the tap and income levels
    // have only their price lists.
    if (upgrades->boxLevel < core::ItemData::kMaxLevel &&
        HasNextLevel(upgrades->boxLevel, *ABTestManager::Instance().upgradeBoxPriceSOList))
        upgrades->UpgradeBoxLevel();
}

void CheatOptions::UpgradeClickLevel() const {
    const auto upgrades = dataManager->ObservableUIData.Value();
    if (HasNextLevel(upgrades->clickMultipler, *ABTestManager::Instance().upgradeTapPriceSOList))
        upgrades->UpgradeClickMultipler();
}

void CheatOptions::UpgradeIncomeLevel() const {
    const auto upgrades = dataManager->ObservableUIData.Value();
    if (HasNextLevel(upgrades->incomeMultipler, *ABTestManager::Instance().upgradeIncomePriceSOList))
        upgrades->UpgradeIncomeMultipler();
}

void CheatOptions::ResetUpgradePanel() const {
    const auto upgrades = dataManager->ObservableUIData.Value();
    upgrades->boxLevel = 1;
    upgrades->incomeMultipler = 1;
    // Called once, after both levels are set; DeleteAllItemsOnGrid does the same once its list is
    // cleared.
    upgrades->UpdateClass();
}

}  // namespace debug
