/*
 * Keeps one Bullet body in step with one collider. `Follow` carries changes of transform, shape,
 * layer and role from the scene to Bullet. Around a simulation step, `PrepareStep` writes the
 * `Rigidbody`'s velocities into Bullet and `FinishStep` reads the result back into the body and
 * its object. The shape and the Bullet body are first made inside `Follow`, so that has to run
 * before the other calls can use them. Whatever moves the body ends in `UpdateBounds`, which
 * refreshes the tree's leaf and flags the proxy for the next trigger search.
 */
#include "engine/physics/ColliderProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A body that has fallen this far is out of the game, and is left where it is.
constexpr float kBottomOfTheWorld = -1000;
constexpr float kScaleTolerance = 1e-3f;

// Frozen (true, false, false) gives the factors (0, 1, 1); a factor of 0 cancels motion on that
// axis.
Vec3 Freedom(glm::bvec3 frozen) {
    return Vec3(glm::not_(frozen));
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, btDbvt& tree, btDiscreteDynamicsWorld& simulation)
    : _collider(collider), _tree(tree), _simulation(simulation) {}

// The simulation and the tree hold plain pointers to the body and to this proxy, so both must let
// go first.
ColliderProxy::~ColliderProxy() {
    LeaveSimulation();
    if (_leaf) _tree.remove(_leaf);
}

ColliderProxy& ColliderProxy::Of(const btCollisionObject& object) {
    return *static_cast<ColliderProxy*>(object.getUserPointer());
}

void ColliderProxy::Follow() {
    const SceneObject& object = _collider.Object();
    const bool hasMoved = object.TransformVersion() != _transformVersion;
    // A new proxy is stale, so its first `Follow` builds it. `Rebuild` moves the body and sets the
    // role itself, hence the return.
    if (_isStale || (hasMoved && glm::distance(object.WorldScale(), _scale) > kScaleTolerance)) return Rebuild();

    if (hasMoved) MoveToObject();
    // A new layer goes through `SetRole` too: Bullet asks its pair filter only when a pair forms,
    // so the body must leave and come back to be asked again.
    if (const Role role = CurrentRole(); role != _role || object.layer != _layer) SetRole(role);
}

ColliderProxy::Role ColliderProxy::CurrentRole() const {
    return {.isTrigger = _collider.isTrigger, .isDynamic = _isShapeOfBody && _body && !_body->isKinematic};
}

void ColliderProxy::Rebuild() {
    const SceneObject& object = _collider.Object();
    LeaveSimulation();
    _scale = object.WorldScale();
    _shape = _collider.MakeShape(_scale);
    _bullet = std::make_unique<btRigidBody>(0.0f, nullptr, &_shape->Get());
    _bullet->setUserPointer(this);
    _bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    _body = _collider.AttachedBody();
    // At most one collider moves for a body: it is convex, on the body's own object and the one
    // that `Get` returns there. Others stay static in Bullet and follow their objects.
    _isShapeOfBody = IsConvex() && _body && &_body->Object() == &object && object.Get<Collider>().Get() == &_collider;
    _isStale = false;
    // Placed before it is added, so that it enters the simulation with the right bounds.
    MoveToObject();
    SetRole(CurrentRole());
}

void ColliderProxy::SetRole(Role role) {
    // Bullet sorts bodies into static and moving when they are added, so the mass may change
    // between the two only while the body is out.
    LeaveSimulation();
    _role = role;
    _layer = _collider.Object().layer;
    hasChanged = true;
    // A resting trigger needs just its leaf in the tree, where `PhysicsWorld::FindOverlaps` looks.
    if (role.isTrigger && !role.isDynamic) return;

    int flags = IsConvex() ? 0 : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (role.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // This overwrites the static flag, which `setMassProps` sets or clears below, so the mass has
    // to come later.
    _bullet->setCollisionFlags(flags);
    _bullet->setFriction(_collider.friction);
    _bullet->setRestitution(_collider.bounciness);
    if (role.isDynamic) {
        ApplyMassAndConstraints();
        // Swept as the ball that fits inside it, so that a fast body can't pass through a road.
        btVector3 min, max;
        _shape->Get().getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) / 2;
        // Half extents of (2, 0.5, 1) give a threshold of 0.5 and a radius of 0.25; only a step
        // that moves the body more than 0.5 is swept.
        _bullet->setCcdMotionThreshold(half[half.minAxis()]);
        _bullet->setCcdSweptSphereRadius(half[half.minAxis()] / 2);
    } else {
        _bullet->setMassProps(0, {0, 0, 0});
        _bullet->updateInertiaTensor();
        // A body that has just become kinematic would otherwise keep the speed it had.
        _bullet->setLinearVelocity({0, 0, 0});
        _bullet->setAngularVelocity({0, 0, 0});
    }
    _simulation.addRigidBody(_bullet.get());
    if (role.isDynamic) _bullet->activate(/*forceActivation=*/true);
}

void ColliderProxy::LeaveSimulation() {
    if (_bullet && _bullet->isInWorld()) _simulation.removeRigidBody(_bullet.get());
}

void ColliderProxy::MoveToObject() {
    const SceneObject& object = _collider.Object();
    _bullet->setCenterOfMassTransform(ToBullet(object.TransformPoint(_collider.Center()), object.Rotation()));
    if (_bullet->isInWorld()) {
        // The simulation refreshes the bounds of active bodies only, so one that is static or
        // asleep needs this after a move.
        _simulation.updateSingleAabb(_bullet.get());
        _bullet->activate();
    }
    UpdateBounds();
}

void ColliderProxy::UpdateBounds() {
    btVector3 min, max;
    _bullet->getAabb(min, max);
    btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    if (_leaf) {
        _tree.update(_leaf, bounds);
    } else {
        _leaf = _tree.insert(bounds, this);
    }
    // Taken after `FinishStep` has written to the object, so that `Follow` doesn't mistake
    // simulated motion for a move from outside.
    _transformVersion = _collider.Object().TransformVersion();
    hasChanged = true;
}

void ColliderProxy::ApplyMassAndConstraints() {
    btVector3 inertia;
    _shape->Get().calculateLocalInertia(_body->Mass(), inertia);
    _bullet->setMassProps(_body->Mass(), inertia);
    _bullet->updateInertiaTensor();
    _bullet->setLinearFactor(ToBullet(Freedom(_body->constraints.position)));
    _bullet->setAngularFactor(ToBullet(Freedom(_body->constraints.rotation)));
}

bool ColliderProxy::PrepareStep(float seconds) {
    Rigidbody& body = *_body;
    // Emptied even when the step is skipped below, so a push counts once.
    const Vec3 acceleration = std::exchange(body._acceleration, {});
    if (_bullet->getWorldTransform().getOrigin().y() < kBottomOfTheWorld) {
        body.velocity = body.angularVelocity = {};
        _bullet->setActivationState(ISLAND_SLEEPING);
        return false;
    }

    // `FinishStep` copied these velocities from Bullet, so a difference means that someone has set
    // them since.
    const bool isPushed = acceleration != Vec3() || body.velocity != FromBullet(_bullet->getLinearVelocity()) ||
                          body.angularVelocity != FromBullet(_bullet->getAngularVelocity());
    if (isPushed) _bullet->activate();
    if (!_bullet->isActive()) return false;

    // Mass and constraints may have changed since the last step, and nothing announces it.
    ApplyMassAndConstraints();
    const Vec3 gravity = body.useGravity ? Physics::kGravity * body.gravityScale : Vec3();
    // With a drag of 0.5 and a step of 0.02 the factor is 0.99. The clamp stops a large drag from
    // reversing the motion.
    const Vec3 velocity = (body.velocity + (gravity + acceleration) * seconds) * Clamp01(1 - body.drag * seconds);
    const Vec3 spin = body.angularVelocity * Clamp01(1 - body.angularDrag * seconds);
    _bullet->setLinearVelocity(ToBullet(velocity) * _bullet->getLinearFactor());
    _bullet->setAngularVelocity(ToBullet(spin) * _bullet->getAngularFactor());
    return true;
}

void ColliderProxy::FinishStep() {
    // Copied for a sleeping body too, or the next `PrepareStep` would see a difference and wake
    // it.
    _body->velocity = FromBullet(_bullet->getLinearVelocity());
    _body->angularVelocity = FromBullet(_bullet->getAngularVelocity());
    if (!_bullet->isActive()) return;

    SceneObject& object = _collider.Object();
    const btTransform& transform = _bullet->getWorldTransform();
    const Quat rotation = FromBullet(transform.getRotation());
    object.SetRotation(rotation);
    // Undoes the offset of `MoveToObject`: with the centre at (0, 1, 0), a scale of 2 and no
    // rotation, a body at height 5 puts the object at 3.
    object.SetPosition(FromBullet(transform.getOrigin()) - rotation * (_collider.Center() * _scale));
    UpdateBounds();
}

// Both shapes must be convex, or the casts are invalid; the caller checks that.
bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    const auto* mine = static_cast<const btConvexShape*>(&_shape->Get());
    const auto* theirs = static_cast<const btConvexShape*>(&other._shape->Get());
    // The distance is between the shapes' cores; a margin is the rounded skin about one.
    btGjkEpaSolver2::sResults result;
    const bool areCoresApart = btGjkEpaSolver2::Distance(mine, _bullet->getWorldTransform(), theirs,
                                                         other._bullet->getWorldTransform(), {1, 0, 0}, result);
    // Two balls of radius 0.5 have points as cores: with centres 0.9 apart, 0.9 < 1 and they
    // overlap.
    return !areCoresApart || result.distance < mine->getMargin() + theirs->getMargin();
}

}  // namespace engine
