/*
 * Hands static questions to the current `PhysicsWorld`, turning a direction and a length into the
 * end point of a cast.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A ray is a sphere cast with radius zero.
std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    return SphereCast(origin, 0, direction, length, layers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                              LayerMask layers) {
    // Direction (0, 0, 5) with length 10 ends 10 units away.
    return PhysicsWorld::Current().Cast(origin, origin + Normalized(direction) * length, radius, layers);
}

void Physics::IgnoreLayerPair(int first, int second) {
    PhysicsWorld::Current().IgnoreLayerPair(first, second);
}

}  // namespace engine
