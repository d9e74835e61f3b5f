#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/render/Material.h"

namespace core {

/// Materials for a car.
struct CarMaterialListSO : engine::ConfigAsset {
    std::vector<engine::MaterialPtr> test;
};
BOOST_DESCRIBE_STRUCT(CarMaterialListSO, (), (test))

}  // namespace core
