/*
 * Holds the price arithmetic and the texts that go with it, along with the rule that ties the box
 * level to the car's parts. CanAfford and Charge pass the price through the same rounding, so a
 * price that passes the check is the one that is taken.
 */
#include "merge/economy/Prices.h"

#include "core/DataManager.h"
#include "core/text/DataTransformer.h"
#include "engine/platform/MetricFormat.h"

namespace merge {

int DiscountedPrice(int price) {
    // For example, 250 gives 187.5, which becomes 187.
    return Saturate<int>(price * 0.75);
}

int NextTilePrice(const core::IntListSO& prices, int boughtTiles) {
    return AtOrNearest(prices.intList, boughtTiles);
}

std::string PriceText(int price) {
    return price == 0 ? "FREE" : FormatMetric(price);
}

std::string LevelText(const core::IntListSO& prices, int level) {
    // With 5 prices in the list, level 4 reads "LEVEL 4" and level 5 reads "LEVEL MAX".
    return level < Count(prices.intList) ? fmt::format("LEVEL {}", level) : "LEVEL MAX";
}

bool CanAfford(int price) {
    return core::CurrentMoney()->CheckMoney(core::DataTransformer::GetRoundedPrice(price));
}

void Charge(int price, const std::string& category, const std::string& source) {
    core::CurrentMoney()->SpendMoney(core::DataTransformer::GetRoundedPrice(price), category, source);
}

std::optional<core::ItemType> PartBlockingBoxUpgrade(const core::ItemsData& items, int boxLevel) {
    using enum core::ItemType;
    // The order decides which part is named when several hold the box back. A part must be
    // strictly above the box level: at box level 3, an engine of level 3 still blocks and one of
    // level 4 doesn't.
    for (const core::ItemType type : {Engine, Body, Tires})
        if (items.GetHighestItemLevelByType(type) <= boxLevel) return type;
    return std::nullopt;
}

std::string BoxRequirement(const core::ItemsData& items, int boxLevel) {
    // Looked up by the numeric value of the part type, so this order is independent of the order
    // in which the parts are tested.
    constexpr const char* kNamesByType[] = {"BODY", "ENGINE", "TIRE"};
    const std::optional<core::ItemType> part = PartBlockingBoxUpgrade(items, boxLevel);
    if (!part) return {};
    return fmt::format("{0} Level {1} Required", At(kNamesByType, static_cast<int>(*part)), boxLevel + 1);
}

}  // namespace merge
