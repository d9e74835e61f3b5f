/*
 * Turns requested forces into a pending acceleration or an immediate change of velocity, and
 * refreshes the colliders below a newly created body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _acceleration += force / Mass(); break;
        case ForceMode::Acceleration: _acceleration += force; break;
        case ForceMode::Impulse: velocity += force / Mass(); break;
    }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Object().Rotation() * force, mode);
}

void Rigidbody::OnCreate() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) collider->Refresh();
}

float Rigidbody::Mass() const {
    // Keeps AddForce from dividing by zero when mass is zero, or pushing backwards when it is
    // negative.
    constexpr float kLeastMass = 1e-4f;
    return std::max(mass, kLeastMass);
}

}  // namespace engine
