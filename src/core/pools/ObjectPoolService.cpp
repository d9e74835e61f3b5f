/*
 * Asks each configuration entry for its pool, passing over empty entries. Their order decides
 * which pool `GetPool` finds first.
 */
#include "core/pools/ObjectPoolService.h"

namespace core {

void ObjectPoolService::OnCreate() {
    if (!_config) throw Error("The pool service has no configuration");
    for (const auto& poolConfig : _config->poolConfigs)
        if (poolConfig) _pools.push_back(poolConfig->GetPool(Object()));
}

}  // namespace core
