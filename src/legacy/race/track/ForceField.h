#pragma once

#include <vector>

#include "engine/physics/ContactListeners.h"
#include "legacy/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace legacy {

/// A trigger zone that pushes the player's motor towards `directionTransform`.
class ForceField : public Component, public TriggerListener {
public:
    /// A shield keeps a bad field off.
    bool isBad = false;
    float forceStrength = 5;
    /// A body further away than this is let go, even if it was never seen to leave.
    float distance = 15;
    Ref<SceneObject> directionTransform;
    std::vector<Ref<Rigidbody>> rigidbodiesInZoneList;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
};

}  // namespace legacy
