#pragma once

#include "engine/config/ConfigAsset.h"

namespace core {

/// Texts, such as the names of the cities.
struct StringListSO : engine::ConfigAsset {
    std::vector<std::string> STRList;
};
BOOST_DESCRIBE_STRUCT(StringListSO, (), (STRList))

}  // namespace core
