#pragma once

#include <functional>
#include <memory>

#include "core/records/ItemType.h"

namespace core {

/// One item on the merge board, known by the tile that it lies on.
struct ItemData {
    static constexpr int kMaxLevel = 25;

    int ItemTileIndex = 0;
    /// Only opened items count for the car.
    bool BoxIsOpened = false;
    core::ItemType ItemType = core::ItemType::Body;
    int ItemLevel = 0;

    bool operator==(const ItemData& other) const { return ItemTileIndex == other.ItemTileIndex; }
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (ItemTileIndex, BoxIsOpened, ItemType, ItemLevel))

using ItemDataPtr = std::shared_ptr<ItemData>;

}  // namespace core

template <>
struct std::hash<core::ItemData> {
    std::size_t operator()(const core::ItemData& item) const { return std::hash<int>()(item.ItemTileIndex); }
};
