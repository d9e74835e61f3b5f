#pragma once

#include <memory>

#include "engine/physics/CollisionShape.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

/// An enabled collider as Bullet sees it. Each stands in the world's tree, for casts and triggers. Only the solid and
/// the moving are in the simulation too, so resting triggers cost it nothing.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, btDbvt& tree, btDiscreteDynamicsWorld& simulation);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    static ColliderProxy& Of(const btCollisionObject& object);
    static ColliderProxy& Of(const btDbvtNode& leaf) { return *static_cast<ColliderProxy*>(leaf.data); }

    /// Catches up with the collider, its object and its body.
    void Follow();
    /// Has the next `Follow` start from nothing.
    void Invalidate() { _isStale = true; }
    /// Hands the body's velocity and forces to the simulation. False if it is asleep and stays so.
    bool PrepareStep(float seconds);
    /// Brings the simulated motion back to the body and its object.
    void FinishStep();

    Collider& GetCollider() const { return _collider; }
    btRigidBody& GetBulletBody() const { return *_bullet; }
    const btDbvtVolume& Bounds() const { return _leaf->volume; }
    const Ref<Rigidbody>& Body() const { return _body; }
    int Layer() const { return _layer; }
    bool IsTrigger() const { return _role.isTrigger; }
    bool IsDynamic() const { return _role.isDynamic; }
    bool IsConvex() const { return _shape->Get().isConvex(); }
    bool Overlaps(const ColliderProxy& other) const;

    /// Whether its trigger contacts need another look.
    bool hasChanged = true;

private:
    struct Role {
        bool isTrigger = false;
        bool isDynamic = false;

        bool operator==(const Role&) const = default;
    };

    Role CurrentRole() const;
    void Rebuild();
    void SetRole(Role role);
    void LeaveSimulation();
    void MoveToObject();
    void UpdateBounds();
    void ApplyMassAndConstraints();

    Collider& _collider;
    btDbvt& _tree;
    btDiscreteDynamicsWorld& _simulation;

    std::unique_ptr<CollisionShape> _shape;
    std::unique_ptr<btRigidBody> _bullet;
    btDbvtNode* _leaf = nullptr;
    Ref<Rigidbody> _body;
    Vec3 _scale;
    Role _role;
    int _layer = 0;
    std::uint32_t _transformVersion = 0;
    bool _isShapeOfBody = false;
    bool _isStale = true;
};

}  // namespace engine
