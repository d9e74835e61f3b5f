#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< how far the ray, or the sphere's centre, went
};

/// Questions to the physics world. Casts pass through triggers, and see a collider that has moved where the last fixed
/// step left it.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// The nearest hit. `direction` need not be a unit vector; zero hits nothing.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                                LayerMask layers = kAllLayers);

    /// From now on colliders of these two layers neither collide nor trigger each other.
    static void IgnoreLayerPair(int first, int second);
};

}  // namespace engine
