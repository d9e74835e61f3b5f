#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class CollisionShape;
class Rigidbody;

/// A shape that follows its object. A solid one stops bodies and rays; a trigger only reports what enters it.
/// Two colliders meet only if at least one has a `Rigidbody` on its object or above it.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;  ///< multiplied by the other side's, as is `bounciness`
    float bounciness = 0.4f;

    /// The body on this object or the nearest one above it; may be empty.
    Ref<Rigidbody> AttachedBody() const;
    /// The point of this collider nearest to a point of the world; the point itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// In the object's own space. It is the centre of mass too.
    Vec3 Center() const { return _center; }

protected:
    explicit Collider(Vec3 center) : _center(center) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep) override { Refresh(); }

    /// Has the physics world look at this collider afresh.
    void Refresh();

private:
    friend class ColliderProxy;
    friend class Rigidbody;

    /// Both work about the centre, along the object's axes, in world units.
    virtual std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const = 0;
    virtual Vec3 ClosestOnShape(Vec3 point, Vec3 scale) const = 0;

    Vec3 _center;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}

    Vec3 Size() const { return _size; }

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestOnShape(Vec3 point, Vec3 scale) const override;

    Vec3 _size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), _radius(radius) {}

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestOnShape(Vec3 point, Vec3 scale) const override;

    float _radius;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// `height` is the whole length, caps included.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis axis = Axis::Y, Vec3 center = {})
        : Collider(center), _radius(radius), _height(height), _axis(static_cast<int>(axis)) {}

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestOnShape(Vec3 point, Vec3 scale) const override;
    float Radius(Vec3 scale) const;
    /// The distance between the centres of the caps.
    float CoreLength(Vec3 scale) const;

    float _radius;
    float _height;
    int _axis;
};

/// Ground and walls. It is always solid, is never moved by forces and sets off no triggers.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr) : Collider({}), _mesh(std::move(mesh)) {}

    void SetMesh(MeshPtr mesh);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestOnShape(Vec3 point, Vec3 scale) const override;

    MeshPtr _mesh;
};

}  // namespace engine
