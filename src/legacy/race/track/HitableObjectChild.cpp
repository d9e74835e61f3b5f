/*
 * Passes hits on to the group. `isTrigger` picks which of the two contact callbacks is heeded, and
 * both lead to the same test of tags.
 */
#include "legacy/race/track/HitableObjectChild.h"

#include "engine/physics/Collider.h"
#include "legacy/race/Tags.h"
#include "legacy/race/track/HitableObjectParent.h"

namespace legacy {

void HitableObjectChild::OnCreate() {
    _hitableObjectParent = Object().Parent()->Get<HitableObjectParent>();
    // Taken before a hit can move the piece, because ResetObjects puts it back to this pose.
    objectLocalPosition = Object().LocalPosition();
    objectEulerLocalRotation = EulerAngles(Object().LocalRotation());
}

void HitableObjectChild::OnTriggerEnter(Collider& other) {
    if (isTrigger) HitBy(other.Object());
}

void HitableObjectChild::OnCollisionEnter(const Collision& collision) {
    if (!isTrigger) HitBy(collision.other.Object());
}

void HitableObjectChild::HitBy(const SceneObject& other) {
    // With both flags off no hit counts; with both on, either tag will do.
    const bool counts = (justPlayer && other.tag == kPlayerTag) || (justEnemy && other.tag == kEnemyTag);
    if (!counts) return;
    if (closeYourSelf) _hitableObjectParent->CloseObject(Object());
    _hitableObjectParent->InstatiateParticle();
}

}  // namespace legacy
