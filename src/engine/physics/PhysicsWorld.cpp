/*
 * Runs the fixed physics step and answers casts. `Run` has the proxies follow their colliders,
 * simulates the moving bodies, collects touches and trigger overlaps, and hands both to
 * `_contacts`. One tree of all proxies serves casts and triggers, while Bullet pairs solid bodies
 * by itself, filtered by `needBroadphaseCollision`. Adding or refreshing a collider just marks it;
 * the work is done at the next step or cast, whichever comes first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kSecondsOfRestBeforeSleep = 0.5f;
/// Bullet keeps a contact point for a while after the shapes have parted.
constexpr float kTouchingDistance = 0.02f;

/// Calls a function with each proxy that a search of the tree finds.
template <class Function>
struct Visit final : btDbvt::ICollide {
    explicit Visit(Function function) : visit(std::move(function)) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(ColliderProxy::Of(*leaf)); }

    Function visit;
};

/// Gives a contact with a mesh the normal of its triangle, so that a sliding body doesn't trip on inner edges.
bool FlattenMeshContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                        const btCollisionObjectWrapper* second, int, int) {
    // The mesh may be on either side, and shows up here as the single triangle that was hit.
    for (const btCollisionObjectWrapper* side : {first, second}) {
        if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) continue;
        btVector3 face;
        static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(face);
        // The triangle's normal is in the mesh's own space, the contact's in the world's.
        face = side->getWorldTransform().getBasis() * face;
        const float agreement = face.dot(point.m_normalWorldOnB);
        // A triangle without area can give a normal that is not a number; the contact then stays
        // as it was.
        if (!std::isfinite(agreement)) continue;
        // Which way the face points depends on its winding, so it is turned to the side of the
        // contact's normal.
        point.m_normalWorldOnB = agreement < 0 ? -face : face;
        // The gap is now measured along the face's normal: 0.02 at 60 degrees to it becomes 0.01.
        point.m_distance1 *= std::abs(agreement);
    }
    return true;
}

/// `distance` holds the share of the way, 0..1.
std::optional<RaycastHit> CastAt(const ColliderProxy& proxy, const btTransform& from, const btTransform& to,
                                 float radius) {
    btRigidBody& body = proxy.GetBulletBody();
    const auto hitOf = [&](const auto& result) -> std::optional<RaycastHit> {
        if (!result.hasHit()) return std::nullopt;
        return RaycastHit{proxy.GetCollider(), FromBullet(result.m_hitPointWorld),
                          Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
    };

    if (radius <= 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        // Tests this one body alone, as the tree has already picked the candidates.
        btCollisionWorld::rayTestSingle(from, to, &body, body.getCollisionShape(), body.getWorldTransform(), result);
        return hitOf(result);
    }
    const btSphereShape ball(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &body, body.getCollisionShape(), body.getWorldTransform(),
                                        result, /*allowedPenetration=*/0);
    return hitOf(result);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : System(Phase::Physics) {
    // This callback and the sleep time are globals of Bullet, shared by every simulation in the
    // process.
    gContactAddedCallback = FlattenMeshContact;
    gDeactivationTime = kSecondsOfRestBeforeSleep;
    // `ColliderProxy::PrepareStep` adds gravity to each body with its own scale, so the simulation
    // must add none.
    _simulation.setGravity({0, 0, 0});
    // Saves work on resting bodies, but `ColliderProxy::MoveToObject` must then update their
    // bounds itself.
    _simulation.setForceUpdateAllAabbs(false);
    _simulation.getPairCache()->setOverlapFilterCallback(this);
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Get<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    // Built in place, since a proxy can't be copied; its shape comes with the next
    // `FollowColliders`.
    _proxies.try_emplace(collider, collider, _tree, _simulation);
    _hasStaleProxies = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    _proxies.erase(collider);
    // Remembered for the next `Run`, which counts it as changed and so ends its overlaps.
    _removed.emplace(collider);
}

void PhysicsWorld::Refresh(Collider& collider) {
    // The collider must have been added before, as `at` needs an existing entry.
    _proxies.at(collider).Invalidate();
    _hasStaleProxies = true;
}

void PhysicsWorld::IgnoreLayerPair(int first, int second) {
    // Stored both ways, so that `CanMeet` may ask in either order: for layers 2 and 5, entry 2
    // gets bit 5 and entry 5 gets bit 2.
    At(_ignoredLayers, first) |= MaskOf(second);
    At(_ignoredLayers, second) |= MaskOf(first);
}

std::optional<RaycastHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    // A zero direction or length ends up here, with no way to sweep along.
    if (from == to) return std::nullopt;
    if (_hasStaleProxies) FollowColliders();

    const btTransform start = ToBullet(from, {});
    const btTransform end = ToBullet(to, {});
    std::optional<RaycastHit> nearest;
    Visit visit([&](const ColliderProxy& proxy) {
        if (proxy.IsTrigger() || !(layers & MaskOf(proxy.Layer()))) return;
        const std::optional<RaycastHit> hit = CastAt(proxy, start, end, radius);
        // Still a share of the way, which compares well because every candidate is tested along
        // the same path.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    // The box around the whole way: from (0, 0, 0) to (10, 0, 0) with radius 1 it spans (-1, -1,
    // -1) to (11, 1, 1). A slanted cast takes in much that it misses, which `CastAt` sorts out.
    const auto swept =
        btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - radius), ToBullet(glm::max(from, to) + radius));
    _tree.collideTVNoStackAlloc(_tree.m_root, swept, _searchStack, visit);

    // Turns the share into a length: 0.25 of a way of 40 is 10.
    if (nearest) nearest->distance *= glm::distance(from, to);
    return nearest;
}

void PhysicsWorld::Run() {
    FollowColliders();
    const bool hasSimulated = Simulate(Time::FixedStep());

    // Everything is found before anything is told, since a listener may add and remove colliders.
    std::set<Ref<Collider>> changed = std::exchange(_removed, {});
    // Also adds to `changed` the colliders that moved or were rebuilt, so it must run before the
    // report.
    const std::set<Contacts::Pair> overlaps = FindOverlaps(changed);
    // Without a simulated step the contacts are the old ones, and what was remembered still holds.
    if (hasSimulated) _contacts.ReportCollisions(FindCollisions());
    _contacts.ReportOverlaps(overlaps, changed);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const ColliderProxy& a = ColliderProxy::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const ColliderProxy& b = ColliderProxy::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    // Triggers are refused even when they move, because `FindOverlaps` handles them through the
    // tree.
    return (a.IsDynamic() || b.IsDynamic()) && !a.IsTrigger() && !b.IsTrigger() && CanMeet(a, b);
}

// Equal bodies are also two colliders that have none.
bool PhysicsWorld::CanMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    return a.Body() != b.Body() && !(At(_ignoredLayers, a.Layer()) & MaskOf(b.Layer()));
}

void PhysicsWorld::FollowColliders() {
    for (auto& [collider, proxy] : _proxies) proxy.Follow();
    _hasStaleProxies = false;
}

bool PhysicsWorld::Simulate(float seconds) {
    const auto& bodies = _simulation.getNonStaticRigidBodies();
    bool isAnyAwake = false;
    // Not `||`, which would stop calling `PrepareStep` after the first body that is awake.
    for (int i = 0; i < bodies.size(); ++i) isAnyAwake |= ColliderProxy::Of(*bodies[i]).PrepareStep(seconds);
    if (!isAnyAwake) return false;

    // With 0 substeps Bullet advances by exactly `seconds` in one step and doesn't interpolate.
    _simulation.stepSimulation(seconds, /*maxSubSteps=*/0);
    // Includes bodies that were asleep before the step, as a hit may have woken them.
    for (int i = 0; i < bodies.size(); ++i) ColliderProxy::Of(*bodies[i]).FinishStep();
    return true;
}

std::map<Contacts::Pair, Contacts::Touch> PhysicsWorld::FindCollisions() {
    std::map<Contacts::Pair, Contacts::Touch> touching;
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        Collider& a = ColliderProxy::Of(*manifold.getBody0()).GetCollider();
        Collider& b = ColliderProxy::Of(*manifold.getBody1()).GetCollider();
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // A gap of 0.05 without an impulse is a leftover and is skipped; with one it counts,
            // since the bodies did push each other during this step.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
            const Contacts::Pair pair = Contacts::PairOf(a, b);
            // Bullet's normal points from its second body to its first, and `PairOf` may have
            // swapped them.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (pair.first.Get() == &a ? 1.0f : -1.0f);
            // Keeps the first point that counts for a pair and ignores the rest.
            touching.try_emplace(pair, Contacts::Touch{FromBullet(point.getPositionWorldOnB()), normal});
        }
    }
    return touching;
}

std::set<Contacts::Pair> PhysicsWorld::FindOverlaps(std::set<Ref<Collider>>& changed) {
    std::set<Contacts::Pair> overlaps;
    for (auto& entry : _proxies) {
        ColliderProxy& proxy = entry.second;
        // Cleared before the search, so that of two changed neighbours the later finds the
        // earlier: the first skips the second, which is still flagged, and the second then sees
        // the first unflagged.
        if (!std::exchange(proxy.hasChanged, false)) continue;
        changed.insert(entry.first);
        // A mesh still counts as changed, but `Overlaps` can only compare convex shapes.
        if (!proxy.IsConvex()) continue;

        // A changed neighbour that is still to come will find this one.
        Visit visit([&](const ColliderProxy& other) {
            if (other.hasChanged || !(proxy.IsTrigger() || other.IsTrigger()) || !other.IsConvex()) return;
            // The search also finds the proxy's own leaf; `CanMeet` refuses it, as its body equals
            // itself.
            if (CanMeet(proxy, other) && proxy.Overlaps(other))
                overlaps.insert(Contacts::PairOf(proxy.GetCollider(), other.GetCollider()));
        });
        _tree.collideTVNoStackAlloc(_tree.m_root, proxy.Bounds(), _searchStack, visit);
    }
    return overlaps;
}

}  // namespace engine
