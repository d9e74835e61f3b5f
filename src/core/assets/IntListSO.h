#pragma once

#include "engine/config/ConfigAsset.h"

namespace core {

/// Prices, rewards or stats, usually by level.
struct IntListSO : engine::ConfigAsset {
    std::vector<int> intList;
};
BOOST_DESCRIBE_STRUCT(IntListSO, (), (intList))

}  // namespace core
