#pragma once

#include <memory>

#include "engine/physics/Bullet.h"

namespace engine {

/// A Bullet shape, with the triangles that it points to if it is a mesh.
class CollisionShape {
public:
    explicit CollisionShape(std::unique_ptr<btCollisionShape> shape, std::unique_ptr<btTriangleMesh> triangles = {})
        : _triangles(std::move(triangles)), _shape(std::move(shape)) {}

    btCollisionShape& Get() const { return *_shape; }

private:
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
};

}  // namespace engine
