/*
 * Keeps one factor per id and multiplies them together on request, so that one caller can change
 * its own factor without undoing another's.
 */
#include "race/car/RaceCarPerformance.h"

#include <algorithm>

namespace race {

void RaceCarPerformance::SetMultiplier(std::string_view id, float value) {
    auto found = _multipliers.find(id);
    if (found == _multipliers.end()) found = _multipliers.emplace(id, 0.0f).first;
    found->second = std::max(value, 0.0f);
}

float RaceCarPerformance::GetMultiplier(std::string_view id) const {
    const auto found = _multipliers.find(id);
    return found == _multipliers.end() ? 1 : found->second;
}

float RaceCarPerformance::GetCurrentMultiplier() const {
    // Starting from 1 makes an empty map neutral, while a single factor of 0 brings the product to
    // 0.
    float product = 1;
    for (const auto& [id, value] : _multipliers) product *= value;
    return product;
}

}  // namespace race
