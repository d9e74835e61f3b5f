#pragma once

#include "engine/physics/ContactListeners.h"
#include "legacy/Prelude.h"

namespace legacy {

class HitableObjectParent;

/// A piece that cars knock about or burst. Its parent object holds its group.
class HitableObjectChild : public Component, public TriggerListener, public CollisionListener {
public:
    /// Hides when it is hit.
    bool closeYourSelf = false;
    /// Whether it heeds trigger contacts or collisions.
    bool isTrigger = false;
    /// Whose hits count.
    bool justPlayer = false;
    bool justEnemy = false;

    /// The pose that it was created in.
    Vec3 objectLocalPosition;
    Vec3 objectEulerLocalRotation;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void HitBy(const SceneObject& other);

    Ref<HitableObjectParent> _hitableObjectParent;
};

}  // namespace legacy
