/*
 * Builds Bullet shapes for the colliders and finds the closest point on each without asking
 * Bullet's world. Scale is baked into both the shape and the search, so the two must treat it
 * alike. Enabling and disabling a collider adds it to the physics world and removes it, and a
 * changed mesh goes through `Refresh`.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class Shape, class... Args>
std::unique_ptr<CollisionShape> Make(Args&&... args) {
    return std::make_unique<CollisionShape>(std::make_unique<Shape>(std::forward<Args>(args)...));
}

float Largest(Vec3 scale) {
    // Absolute values, so that a mirrored object keeps a positive size.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vec3 ClosestInBall(Vec3 point, Vec3 center, float radius) {
    // A point inside the ball is within reach of the centre and comes back unchanged.
    return MoveTowards(center, point, radius);
}

/// Calls `visit(a, b, c)` with the scaled corners of each triangle.
template <class Visitor>
void ForEachTriangle(const Mesh& mesh, Vec3 scale, Visitor&& visit) {
    const auto corner = [&](int index) { return ToBullet(At(mesh.vertices, mesh.indices[index]).position * scale); };
    for (int i = 0; i < mesh.TriangleCount(); ++i) visit(corner(3 * i), corner(3 * i + 1), corner(3 * i + 2));
}

}  // namespace

Ref<Rigidbody> Collider::AttachedBody() const {
    return Object().GetInParent<Rigidbody>();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Vec3 center = Object().TransformPoint(_center);
    const Quat rotation = Object().Rotation();
    // The point is turned into the collider's axes, and the result turned back. Only position and
    // rotation are undone here; the shape applies the scale itself, so distances stay in world
    // units.
    return center + rotation * ClosestOnShape(glm::conjugate(rotation) * (point - center), Object().WorldScale());
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::Refresh() {
    // An inactive collider is not in the world, so there is nothing to refresh; `OnEnable` adds it
    // later.
    if (IsActiveAndEnabled()) PhysicsWorld::Current().Refresh(*this);
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    return Make<btBoxShape>(ToBullet(glm::abs(_size * scale) * 0.5f));
}

Vec3 BoxCollider::ClosestOnShape(Vec3 point, Vec3 scale) const {
    // The absolute value also keeps `-half` below `half`, which the clamp requires.
    const Vec3 half = glm::abs(_size * scale) * 0.5f;
    return glm::clamp(point, -half, half);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A ball can't stretch: radius 0.5 under scale (1, 2, 1) becomes 1 all round.
    return Make<btSphereShape>(_radius * Largest(scale));
}

Vec3 SphereCollider::ClosestOnShape(Vec3 point, Vec3 scale) const {
    return ClosestInBall(point, {}, _radius * Largest(scale));
}

float CapsuleCollider::Radius(Vec3 scale) const {
    // The two axes across the capsule: for axis 1 these are 2 and 0. The larger scale wins, which
    // keeps the section round.
    return _radius * std::max(std::abs(scale[(_axis + 1) % 3]), std::abs(scale[(_axis + 2) % 3]));
}

float CapsuleCollider::CoreLength(Vec3 scale) const {
    // The height includes both caps, while Bullet wants only the part between them: height 2 and
    // radius 0.5 leave 1. A capsule shorter than its caps becomes a ball.
    return std::max(_height * std::abs(scale[_axis]) - 2 * Radius(scale), 0.0f);
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    switch (static_cast<Axis>(_axis)) {
        case Axis::X: return Make<btCapsuleShapeX>(Radius(scale), CoreLength(scale));
        case Axis::Z: return Make<btCapsuleShapeZ>(Radius(scale), CoreLength(scale));
        default: return Make<btCapsuleShape>(Radius(scale), CoreLength(scale));
    }
}

Vec3 CapsuleCollider::ClosestOnShape(Vec3 point, Vec3 scale) const {
    const float half = CoreLength(scale) / 2;
    Vec3 onCore;
    // The closest point on the capsule's middle line; the other two coordinates stay zero.
    onCore[_axis] = std::clamp(point[_axis], -half, half);
    return ClosestInBall(point, onCore, Radius(scale));
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    Refresh();
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    // A missing or empty mesh still yields a shape, one that touches nothing.
    if (!_mesh || _mesh->TriangleCount() == 0) return Make<btEmptyShape>();

    auto triangles = std::make_unique<btTriangleMesh>();
    ForEachTriangle(*_mesh, scale, [&](const auto&... corners) { triangles->addTriangle(corners...); });
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
    // Bullet's mesh shape only points at the triangles, so they are handed over with it and must
    // live as long as it does.
    return std::make_unique<CollisionShape>(std::move(shape), std::move(triangles));
}

Vec3 MeshCollider::ClosestOnShape(Vec3 point, Vec3 scale) const {
    // Zero is in the collider's own axes, so the caller gets its centre. A mesh without triangles
    // ends the same way.
    if (!_mesh) return {};

    const btVector3 from = ToBullet(point);
    btVector3 closest(0, 0, 0);
    float least = std::numeric_limits<float>::max();
    btVoronoiSimplexSolver solver;
    // Visits every triangle, so the cost grows with the mesh. The result lies on the surface even
    // for a point inside a closed mesh, unlike with the solid shapes above.
    ForEachTriangle(*_mesh, scale, [&](const auto&... corners) {
        btSubSimplexClosestResult result;
        solver.closestPtPointTriangle(from, corners..., result);
        if (const float distance = from.distance2(result.m_closestPointOnSimplex); distance < least) {
            least = distance;
            closest = result.m_closestPointOnSimplex;
        }
    });
    return FromBullet(closest);
}

}  // namespace engine
