#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,         ///< acts over the next fixed step
    Acceleration,  ///< the same, whatever the mass
    Impulse,       ///< acts at once
};

/// The world axes along and about which a body may not move.
struct Constraints {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};

    static Constraints FreezeRotation() { return {.rotation = glm::bvec3(true)}; }
};

/// Lets forces and collisions move an object, whose shape is the first collider on that same object. Setting the
/// object's transform puts the body there. Every field may be changed at any time.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< share of the velocity lost per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    float gravityScale = 1;
    /// Follows its transform and ignores forces, but still meets triggers and pushes other bodies.
    bool isKinematic = false;
    Constraints constraints;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< radians per second

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// `force` is given along the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

private:
    friend class ColliderProxy;

    void OnCreate() override;
    float Mass() const;

    /// What has been asked for since the last fixed step.
    Vec3 _acceleration;
};

}  // namespace engine
