#pragma once

#include "core/Prelude.h"
#include "core/pools/IObjectPool.h"
#include "engine/config/ConfigAsset.h"

namespace core {

/// How a pool of any element class fills up.
struct ObjectPoolConfigBase : ConfigAsset {
    int preloadAmount = 0;
    /// Limits the preload only.
    int capacity = 0;
    /// Less than 1 counts as 1.
    int instantiatePerFrameWhenAsync = 10;
    bool preloadAsync = false;
    std::string id;

    /// A new pool, which must not outlive this asset.
    virtual std::unique_ptr<IObjectPool> GetPool(SceneObject& objectPoolParent) const = 0;
};
BOOST_DESCRIBE_STRUCT(ObjectPoolConfigBase, (),
                      (preloadAmount, capacity, instantiatePerFrameWhenAsync, preloadAsync, id))

}  // namespace core
