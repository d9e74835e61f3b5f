#pragma once

#include <functional>

#include "merge/Prelude.h"

namespace merge {

inline constexpr const char* kNewTileLocation = "RV_NewTile";

enum class TilePayment { Coins, Advert };

/// Unlocks the next tile, which uses up the tile discount; then runs `closePopUp` and reports the purchase.
void UnlockNextTile(TilePayment payment, const std::function<void()>& closePopUp);

/// The same for `price` coins. Does nothing when the player has too few.
void BuyNextTile(int price, const std::function<void()>& closePopUp);

}  // namespace merge
