#include "core/records/TilesData.h"

#include "core/DataManager.h"

namespace core {

void TilesData::AddTile(int maxTileAmount) {
    // A tile for sale that the board didn't show could be bought into a place that isn't there.
    if (activeTile >= maxTileAmount) return;
    ++activeTile;
    ++notOpenedTile;
    UpdateClass();
}

void TilesData::UpdateBuyedTile() {
    ++buyedTile;
    --notOpenedTile;
    UpdateClass();
}

void TilesData::UpdateClass() {
    DataManager::Instance().ObservableTilesData.SetValue(shared_from_this());
}

}  // namespace core
