#pragma once

#include <vector>

#include "core/records/ItemData.h"

namespace core {

/// What lies on the merge board. Every change notifies the observers.
///
/// An operation that takes an item acts on the stored one on the same tile, so a copy from before a save will do.
struct ItemsData : std::enable_shared_from_this<ItemsData> {
    /// In order of creation.
    std::vector<ItemDataPtr> itemsData;

    void CreateItem(ItemDataPtr itemData);
    /// Moves `itemData` as well as the stored item.
    void UpdateItemTileIndex(const ItemDataPtr& itemData, int newTileIndex);
    void LevelUpItem(const ItemDataPtr& itemData);
    void OpenUpItem(const ItemDataPtr& itemData);
    void DeleteItemWithItemTileIndex(const ItemDataPtr& itemData);
    /// Makes this the current record and notifies the observers.
    void UpdateClass();

    int GetItemsCount() const;
    /// These three return null when there is no such item.
    ItemDataPtr GetItemsByTileIndex(int tileIndex) const;
    ItemDataPtr GetItemsByIndex(int index) const;
    /// Among opened items; the earliest on a tie.
    ItemDataPtr GetHighestItemByType(ItemType itemType) const;

    /// The level of that part of the car: 1 when none is opened.
    int GetHighestItemLevelByType(ItemType itemType) const;
    /// The sum of the three part levels.
    int GetCarLevel() const;

private:
    ItemDataPtr FindStored(const ItemDataPtr& itemData) const;
};
BOOST_DESCRIBE_STRUCT(ItemsData, (), (itemsData))

}  // namespace core
