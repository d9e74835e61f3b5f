#pragma once

#include <memory>

#include "engine/reflect/Describe.h"

namespace core {

/// The tiles of the merge board. Every change notifies the observers.
struct TilesData : std::enable_shared_from_this<TilesData> {
    /// Usable from the start.
    static constexpr int kFreeTiles = 6;
    /// The most that a board has room for.
    static constexpr int kMaxTiles = 24;

    /// Shown on the board.
    int activeTile = kFreeTiles;
    /// Bought, beyond the free ones.
    int buyedTile = 0;
    /// Shown but not bought yet.
    int notOpenedTile = 0;

    /// Shows one more tile and puts it up for sale; does nothing once `activeTile` has reached `maxTileAmount`, so
    /// that the tiles shown are always the free ones, the bought ones and those for sale.
    void AddTile(int maxTileAmount);
    /// Makes one of the tiles for sale usable.
    void UpdateBuyedTile();
    /// Makes this the current record and notifies the observers.
    void UpdateClass();

    bool IsTileUnlocked(int tileIndex) const { return tileIndex < buyedTile + kFreeTiles; }
    int GetActiveTileCount() const { return activeTile; }
    int GetBuyedTileCount() const { return buyedTile; }
    int GetNotOpenedTileCount() const { return notOpenedTile; }
};
BOOST_DESCRIBE_STRUCT(TilesData, (), (activeTile, buyedTile, notOpenedTile))

}  // namespace core
