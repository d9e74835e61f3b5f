#pragma once

#include "core/pools/ObjectPoolTemplateBase.h"

namespace core {

/// The configuration of a pool of `T`, a component on its template's root. Each element class has a named one, for
/// files to give as their "$type", which whoever loads the pools makes known with `Configs::Register`:
///
///     struct SparkPoolConfig : core::ObjectPoolConfig<Spark> {};
///     BOOST_DESCRIBE_STRUCT(SparkPoolConfig, (core::ObjectPoolConfig<Spark>), ())
template <class T>
struct ObjectPoolConfig : ObjectPoolConfigBase {
    Template<T> objectToLoad;

    std::unique_ptr<IObjectPool> GetPool(SceneObject& objectPoolParent) const override {
        auto pool = std::make_unique<ObjectPoolTemplateBase<T>>();
        pool->Initialize(objectPoolParent, *this);
        return pool;
    }

    BOOST_DESCRIBE_CLASS(ObjectPoolConfig, (ObjectPoolConfigBase), (objectToLoad), (), ())
};

}  // namespace core
