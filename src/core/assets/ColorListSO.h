#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/math/Color.h"

namespace core {

/// Colours, such as those of the leagues.
struct ColorListSO : engine::ConfigAsset {
    std::vector<engine::Color> CLRList;
};
BOOST_DESCRIBE_STRUCT(ColorListSO, (), (CLRList))

}  // namespace core
