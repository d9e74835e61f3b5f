#pragma once

#include <optional>

#include "core/pools/ObjectPoolConfig.h"
#include "core/pools/ObjectPoolsConfig.h"

namespace core {

/// Builds one pool for each entry of its configuration when it is created.
class ObjectPoolService : public Component {
public:
    std::shared_ptr<ObjectPoolsConfig> _config;

    /// The first pool of `T`, and with that id if one is given; empty when there is none.
    template <class T>
    Ref<ObjectPoolBase<T>> GetPool(const std::optional<std::string>& id = {}) const {
        for (const auto& pool : _pools) {
            auto* typed = dynamic_cast<ObjectPoolBase<T>*>(pool.get());
            if (typed && (!id || typed->Id() == *id)) return typed;
        }
        return nullptr;
    }

protected:
    void OnCreate() override;

private:
    std::vector<std::unique_ptr<IObjectPool>> _pools;
};

}  // namespace core
