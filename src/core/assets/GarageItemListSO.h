#pragma once

#include "core/assets/GarageItemSO.h"

namespace core {

/// The garage's catalogue.
struct GarageItemListSO : engine::ConfigAsset {
    std::vector<std::shared_ptr<GarageItemSO>> ItemSos;
};
BOOST_DESCRIBE_STRUCT(GarageItemListSO, (), (ItemSos))

}  // namespace core
