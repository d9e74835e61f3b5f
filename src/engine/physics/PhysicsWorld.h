#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/physics/Bullet.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/System.h"

namespace engine {

/// Steps the bodies and finds the contacts of all enabled colliders. Game code reaches it through `Physics`.
class PhysicsWorld final : public System, private btOverlapFilterCallback {
public:
    PhysicsWorld();

    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    void IgnoreLayerPair(int first, int second);

    /// A radius of 0 casts a ray.
    std::optional<RaycastHit> Cast(Vec3 from, Vec3 to, float radius, LayerMask layers);

    void Run() override;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) const;

    void FollowColliders();
    /// False when every body sleeps, so that nothing was done.
    bool Simulate(float seconds);
    std::map<Contacts::Pair, Contacts::Touch> FindCollisions();
    std::set<Contacts::Pair> FindOverlaps(std::set<Ref<Collider>>& changed);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _simulation{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btDbvt _tree;
    btNodeStack _searchStack;

    /// In order of creation, which keeps the simulation repeatable.
    std::map<Ref<Collider>, ColliderProxy> _proxies;
    std::set<Ref<Collider>> _removed;
    bool _hasStaleProxies = false;
    std::array<LayerMask, 32> _ignoredLayers{};
    Contacts _contacts;
};

}  // namespace engine
