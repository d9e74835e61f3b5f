#include "race/hazards/DynamicObstacleView.h"

namespace race {

void DynamicObstacleView::SetResting(bool isResting) {
    rigidbodyCached->isKinematic = isResting;
    colliderCached->isTrigger = isResting;
}

void DynamicObstacleView::OnTriggerEnter(Collider& other) {
    if (_isHit) return;
    OnTriggerEnterEvent.Raise(*this, other, [this] {
        _isHit = true;
        CollisionCallback();
    });
}

void DynamicObstacleView::OnDestroy() {
    OnDestroyEvent.Raise(*this, [this] { DestroyCallback(); });
}

}  // namespace race
