/*
 * Carries out a tile purchase. BuyNextTile checks and charges the coins, then joins the path that
 * rewarded unlocks take directly, UnlockNextTile.
 */
#include "merge/economy/TilePurchase.h"

#include "core/DataManager.h"
#include "merge/economy/Prices.h"
#include "services/analytics/ZenitManager.h"

namespace merge {

void UnlockNextTile(TilePayment payment, const std::function<void()>& closePopUp) {
    core::CurrentTiles()->UpdateBuyedTile();
    core::CurrentUIData()->isTileDiscountActive = false;
    closePopUp();
    // Reported after the count was raised, so `buyedTile` already includes this tile.
    services::ZenitManager::Instance().TileUnlock(payment == TilePayment::Coins ? "cash" : "rv",
                                                  core::CurrentTiles()->buyedTile);
}

void BuyNextTile(int price, const std::function<void()>& closePopUp) {
    if (!CanAfford(price)) return;
    Charge(price, "tile", "PopUpTile");
    UnlockNextTile(TilePayment::Coins, closePopUp);
}

}  // namespace merge
