/*
 * Repairs loaded records by clamping each number into its range, with a warning when that changes
 * it. Items need more: their levels, types and tiles are mended one by one, and then items that
 * share a tile are reduced to one. `Hold` does the clamping for all records.
 */
#include "core/records/Bounds.h"

#include "core/DataManager.h"

namespace core {

namespace {

/// Leaves room for a counter to go on counting.
template <class T>
constexpr T kHighestCount = std::numeric_limits<T>::max() / 2;

// Only `value` decides `T`; the bounds convert to it, so a plain 0 also serves for a 64-bit count.
template <class T>
void Hold(const char* name, T& value, std::type_identity_t<T> lowest,
          std::type_identity_t<T> highest = kHighestCount<T>) {
    const T held = std::clamp(value, lowest, highest);
    if (held != value) Log::Warning("The saved {} of {} is out of range, and becomes {}", name, value, held);
    value = held;
}

int FirstFreeTile(const ItemsData& items) {
    // Stops at the last tile without testing it, so a full board yields that tile although it is
    // taken. `KeepOneItemPerTile` then settles the clash.
    int tile = 0;
    while (tile < TilesData::kMaxTiles - 1 && items.GetItemsByTileIndex(tile)) ++tile;
    return tile;
}

/// Of the items on one tile the highest stays: an opened one before a box of its level, and else the first.
void KeepOneItemPerTile(ItemsData& items) {
    std::vector<ItemDataPtr> kept;
    for (const ItemDataPtr& item : items.itemsData) {
        const auto rival = std::ranges::find(kept, item->ItemTileIndex, &ItemData::ItemTileIndex);
        if (rival == kept.end()) {
            kept.push_back(item);
            continue;
        }
        Log::Warning("Two saved items lie on tile {}, and the higher is kept", item->ItemTileIndex);
        // Compares the level first, and whether it is opened only on a tie: a level 4 box beats an
        // opened level 3, and an opened level 3 beats a level 3 box. Full equality leaves the
        // earlier item in place.
        if (std::tie(item->ItemLevel, item->BoxIsOpened) > std::tie((*rival)->ItemLevel, (*rival)->BoxIsOpened))
            *rival = item;
    }
    items.itemsData = std::move(kept);
}

}  // namespace

void BringIntoRange(Level& level) {
    Hold("Race", level.Race, 0);
    Hold("ReplayAmount", level.ReplayAmount, 0);
}

void BringIntoRange(Money& money) {
    // Coins may use the whole 64-bit range instead of the usual half.
    Hold("Coin", money.Coin, 0, std::numeric_limits<std::int64_t>::max());
}

void BringIntoRange(CarData& car) {
    Hold("CarTopSpeed", car.CarTopSpeed, 0);
    Hold("winedRaceCount", car.winedRaceCount, 0);
    Hold("selectedColorIndex", car.selectedColorIndex, 0);
    Hold("selectedUnderlightIndex", car.selectedUnderlightIndex, 0);
    Hold("selectedStickerIndex", car.selectedStickerIndex, 0);
}

void BringIntoRange(UIData& upgrades) {
    Hold("boxLevel", upgrades.boxLevel, 0, ItemData::kMaxLevel);
    Hold("clickMultipler", upgrades.clickMultipler, 1);
    Hold("incomeMultipler", upgrades.incomeMultipler, 1);
    Hold("unlockedRaceLevel", upgrades.unlockedRaceLevel, 0);
}

void BringIntoRange(TilesData& tiles) {
    Hold("activeTile", tiles.activeTile, TilesData::kFreeTiles, TilesData::kMaxTiles);
    // The free tiles are not among the bought ones, so their number comes off the maximum.
    Hold("buyedTile", tiles.buyedTile, 0, TilesData::kMaxTiles - TilesData::kFreeTiles);
    Hold("notOpenedTile", tiles.notOpenedTile, 0);
}

void BringIntoRange(ItemsData& items) {
    for (const ItemDataPtr& item : items.itemsData) {
        Hold("ItemLevel", item->ItemLevel, 1, ItemData::kMaxLevel);
        if (item->ItemType == ItemType::None) {
            Log::Warning("The saved ItemType of None is no kind of part, and becomes Body");
            item->ItemType = ItemType::Body;
        }
        if (item->ItemTileIndex < 0 || item->ItemTileIndex >= TilesData::kMaxTiles) {
            const int tile = FirstFreeTile(items);
            // Equal bounds force the index to that tile and still log the warning. It is written
            // before the next item's search begins.
            Hold("ItemTileIndex", item->ItemTileIndex, tile, tile);
        }
    }
    // Comes last, because it compares the mended levels, and because a moved item may have landed
    // on a taken tile.
    KeepOneItemPerTile(items);
}

}  // namespace core
