#include "race/hazards/DynamicObstacleView.h"

namespace race {

void DynamicObstacleView::SetResting(bool isResting) {
    rigidbodyCached->isKinematic = isResting;
    colliderCached->isTrigger = isResting;
}

void DynamicObstacleView::OnTriggerEnter(Collider& other) {
    // Cars are triggers too, and would go on reporting an obstacle that is loose.
    if (!colliderCached->isTrigger) return;
    OnTriggerEnterEvent.Raise(*this, other, [this] { CollisionCallback(); });
}

void DynamicObstacleView::OnDestroy() {
    OnDestroyEvent.Raise(*this, [this] { DestroyCallback(); });
}

}  // namespace race
