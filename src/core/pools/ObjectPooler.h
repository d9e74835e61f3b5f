#pragma once

#include "core/Prelude.h"

namespace core {

/// A simple, growing pool: an object is free whenever it is hidden.
class ObjectPooler : public Component {
public:
    Template<> objectToPool;
    int amountToPool = 0;
    std::vector<Ref<SceneObject>> pooledObjects;

    /// The first hidden object, or else a new hidden one with no parent.
    Ref<SceneObject> GetPooledObject();

protected:
    void OnStart() override;
};

}  // namespace core
