#pragma once

#include "core/pools/ObjectPoolConfigBase.h"

namespace core {

/// The pools of a scene.
struct ObjectPoolsConfig : ConfigAsset {
    std::vector<std::shared_ptr<ObjectPoolConfigBase>> poolConfigs;
};
BOOST_DESCRIBE_STRUCT(ObjectPoolsConfig, (), (poolConfigs))

}  // namespace core
