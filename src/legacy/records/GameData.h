#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/Describe.h"

namespace legacy {

/// The days on which tools and ratios unlock, and the next one of each. Nothing holds or saves it.
struct GameData {
    int ToolIndex = 0;
    std::vector<int> ToolDays{1, 3, 5, 7, 9, 13, 18};
    int RatioIndex = 0;
    std::vector<int> RatioDays{2, 4};

    bool CheckOpenTool(int day) const { return std::ranges::count(ToolDays, day) > 0; }
    bool CheckOpenRatio(int day) const { return std::ranges::count(RatioDays, day) > 0; }
    void NextTool() { ++ToolIndex; }
    void NextRatio() { ++RatioIndex; }
};
BOOST_DESCRIBE_STRUCT(GameData, (), (ToolIndex, ToolDays, RatioIndex, RatioDays))

}  // namespace legacy
