#pragma once

namespace core {

struct CarData;
struct ItemsData;
struct Level;
struct Money;
struct TilesData;
struct UIData;

// Each moves the values of a loaded record inside their fixed bounds, with a warning. The lengths of price lists are
// no such bounds, since remote values can change them.
void BringIntoRange(Level& level);
void BringIntoRange(Money& money);
void BringIntoRange(CarData& car);
void BringIntoRange(UIData& upgrades);
void BringIntoRange(TilesData& tiles);
void BringIntoRange(ItemsData& items);

}  // namespace core
