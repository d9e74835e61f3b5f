#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/math/Math.h"

namespace core {

/// The measures of one size of board.
struct TileSizeSO : engine::ConfigAsset {
    int row = 0;
    int column = 0;
    engine::Vec2 cellSize;
    engine::Vec2 panelSize;
    float itemScale = 0;
};
BOOST_DESCRIBE_STRUCT(TileSizeSO, (), (row, column, cellSize, panelSize, itemScale))

}  // namespace core
