/*
 * Edits the list of board items and answers lookups on it. An edit of an existing item first finds
 * the stored one by its tile, changes it, and then publishes the whole record through the
 * DataManager. An edit that finds nothing returns before that step, so observers are not told of
 * it.
 */
#include "core/records/ItemsData.h"

#include "core/DataManager.h"

namespace core {

void ItemsData::CreateItem(ItemDataPtr itemData) {
    if (!itemData) return;
    itemsData.push_back(std::move(itemData));
    UpdateClass();
}

void ItemsData::UpdateItemTileIndex(const ItemDataPtr& itemData, int newTileIndex) {
    if (!itemData) {
        Log::Error("itemData is null");
        return;
    }
    // The lookup goes by the old tile, so it has to come before either index is written.
    const ItemDataPtr stored = FindStored(itemData);
    if (!stored) {
        Log::Error("No item found with Tile Index: {0}", itemData->ItemTileIndex);
        return;
    }
    // The caller's item may be a separate copy, which could no longer find the stored one if it
    // kept the old tile.
    itemData->ItemTileIndex = newTileIndex;
    stored->ItemTileIndex = newTileIndex;
    UpdateClass();
}

void ItemsData::LevelUpItem(const ItemDataPtr& itemData) {
    const ItemDataPtr stored = FindStored(itemData);
    if (!stored) return;
    ++stored->ItemLevel;
    UpdateClass();
}

void ItemsData::OpenUpItem(const ItemDataPtr& itemData) {
    const ItemDataPtr stored = FindStored(itemData);
    if (!stored) return;
    stored->BoxIsOpened = true;
    UpdateClass();
}

void ItemsData::DeleteItemWithItemTileIndex(const ItemDataPtr& itemData) {
    const ItemDataPtr stored = FindStored(itemData);
    if (!stored) return;
    std::erase(itemsData, stored);
    UpdateClass();
}

void ItemsData::UpdateClass() {
    // The record has to be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
    DataManager::Instance().ObservableItemsData.SetValue(shared_from_this());
}

int ItemsData::GetItemsCount() const {
    return Count(itemsData);
}

ItemDataPtr ItemsData::GetItemsByTileIndex(int tileIndex) const {
    const auto found = std::ranges::find(itemsData, tileIndex, &ItemData::ItemTileIndex);
    return found == itemsData.end() ? nullptr : *found;
}

ItemDataPtr ItemsData::GetItemsByIndex(int index) const {
    return index >= 0 && index < GetItemsCount() ? At(itemsData, index) : nullptr;
}

ItemDataPtr ItemsData::GetHighestItemByType(ItemType itemType) const {
    ItemDataPtr highest;
    for (const ItemDataPtr& item : itemsData) {
        if (!item->BoxIsOpened || item->ItemType != itemType) continue;
        if (!highest || item->ItemLevel > highest->ItemLevel) highest = item;
    }
    return highest;
}

int ItemsData::GetHighestItemLevelByType(ItemType itemType) const {
    const ItemDataPtr highest = GetHighestItemByType(itemType);
    return highest ? highest->ItemLevel : 1;
}

// Opened bodies of levels 4 and 7, an opened engine of level 2 and tires still in their box give 7
// + 2 + 1 = 10. An empty board gives 3.
int ItemsData::GetCarLevel() const {
    int level = 0;
    for (const ItemType type : kPartTypes) level += GetHighestItemLevelByType(type);
    return level;
}

ItemDataPtr ItemsData::FindStored(const ItemDataPtr& itemData) const {
    return itemData ? GetItemsByTileIndex(itemData->ItemTileIndex) : nullptr;
}

}  // namespace core
