/*
 * Tells free objects by their visibility alone and does no other bookkeeping, so show an object
 * before asking for another, or the same one comes back.
 */
#include "core/pools/ObjectPooler.h"

namespace core {

void ObjectPooler::OnStart() {
    for (int i = 0; i < amountToPool; ++i) pooledObjects.push_back(objectToPool.Build(Object()));
}

Ref<SceneObject> ObjectPooler::GetPooledObject() {
    for (const Ref<SceneObject>& object : pooledObjects)
        if (object && !object->IsActiveInHierarchy()) return object;
    return pooledObjects.emplace_back(objectToPool.Build());
}

}  // namespace core
