#include "core/records/TilesData.h"

#include "core/DataManager.h"

namespace core {

void TilesData::AddTile(int maxTileAmount) {
    activeTile = std::min(activeTile + 1, maxTileAmount);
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
