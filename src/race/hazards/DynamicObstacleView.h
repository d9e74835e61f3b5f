#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Rigidbody.h"
#include "race/Prelude.h"

namespace race {

/// A cone, a barrel or a crate. It rests as a trigger until a car knocks it loose.
class DynamicObstacleView : public Component, public TriggerListener {
public:
    using Callback = std::function<void()>;

    /// A listener that accepts the contact as a hit calls back.
    Event<DynamicObstacleView&, Collider&, const Callback&> OnTriggerEnterEvent;
    Event<DynamicObstacleView&, const Callback&> OnDestroyEvent;

    /// At first, the one on this object.
    Ref<Rigidbody> rigidbodyCached;
    Ref<Collider> colliderCached;

    /// Resting, it is a kinematic trigger; otherwise a solid body.
    void SetResting(bool isResting);

protected:
    virtual void CollisionCallback() {}
    virtual void DestroyCallback() {}

private:
    void OnAdded() override { rigidbodyCached = Object().Get<Rigidbody>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
};

}  // namespace race
