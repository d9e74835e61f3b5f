/*
 * Adds scene handling to the base pool's bookkeeping: each override lets the base do its part,
 * then shows, hides or moves the object. The base's preload and delayed despawn reach these
 * overrides through virtual calls.
 */
#pragma once

#include "core/pools/ObjectPoolBase.h"

namespace core {

/// A pool that keeps its free elements hidden, under an object named after it.
template <class T>
class ObjectPoolTemplateBase : public ObjectPoolBase<T> {
    using Base = ObjectPoolBase<T>;

public:
    using Base::Despawn;

    void Initialize(SceneObject& poolParent, const ObjectPoolConfig<T>& config) override {
        // Must come before the base call, whose preload already stores elements under this parent.
        _parent = poolParent.AddChild(config.id);
        Base::Initialize(poolParent, config);
    }

    Ref<T> Spawn(const typename Base::Callback& onSpawn = {}) override {
        const Ref<T> element = Base::Spawn(onSpawn);
        // Shown only after `onSpawn` has run, so the callback can set up a hidden element. Unless
        // the callback moves it, it stays under the pool's parent.
        element->Object().SetActive(true);
        return element;
    }

    void Despawn(Ref<T> element) override {
        Base::Despawn(element);
        Store(element->Object());
    }

protected:
    Ref<T> Instantiate(bool enqueue) override {
        const Ref<T> element = Base::Instantiate(enqueue);
        Store(element->Object());
        return element;
    }

private:
    void Store(SceneObject& object) const {
        object.SetActive(false);
        object.SetParent(_parent);
    }

    Ref<SceneObject> _parent;
};

}  // namespace core
