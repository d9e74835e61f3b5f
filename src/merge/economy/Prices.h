#pragma once

#include <optional>
#include <string>

#include "core/assets/IntListSO.h"
#include "core/records/ItemsData.h"
#include "merge/Prelude.h"

namespace merge {

/// The colour of a price that the player can't pay.
inline constexpr Color kTooDear{1, 0, 0, 1};

/// A quarter off, rounded down.
int DiscountedPrice(int price);

/// The list price of the next tile. Past the end of the list, its last entry is asked again.
int NextTilePrice(const core::IntListSO& prices, int boughtTiles);

/// "FREE", or the price in metric form.
std::string PriceText(int price);

/// "LEVEL 3", or "LEVEL MAX" when the list sells no further level.
std::string LevelText(const core::IntListSO& prices, int level);

/// Whether the player's coins cover a price as its text shows it, which is what is charged.
bool CanAfford(int price);
void Charge(int price, const std::string& category, const std::string& source);

/// The first of engine, body and tyres that is no better than the box level, and so keeps it from rising.
std::optional<core::ItemType> PartBlockingBoxUpgrade(const core::ItemsData& items, int boxLevel);

/// What the car lacks for the box upgrade, such as "ENGINE Level 4 Required"; empty when it lacks nothing.
std::string BoxRequirement(const core::ItemsData& items, int boxLevel);

}  // namespace merge
