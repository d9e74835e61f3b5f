#pragma once

#include <map>
#include <string>
#include <string_view>

namespace race {

/// Named factors on the distance that a car covers at its speed.
class RaceCarPerformance {
public:
    /// A negative value is stored as 0.
    void SetMultiplier(std::string_view id, float value);
    /// 1 when there is none of that id.
    float GetMultiplier(std::string_view id) const;
    /// The product of them all.
    float GetCurrentMultiplier() const;

private:
    std::map<std::string, float, std::less<>> _multipliers;
};

}  // namespace race
