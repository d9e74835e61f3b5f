#pragma once

#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/render/Material.h"
#include "legacy/Prelude.h"

namespace legacy {

/// One kind of computer car.
struct CarSO : ConfigAsset {
    int bodyLevel = 0;
    /// The body's material slots that take the paint.
    std::vector<int> bodyMaterialIndex;
    int tierLevel = 0;
    int engineLevel = 0;
    std::vector<MaterialPtr> carColors;
};
BOOST_DESCRIBE_STRUCT(CarSO, (), (bodyLevel, bodyMaterialIndex, tierLevel, engineLevel, carColors))

}  // namespace legacy
