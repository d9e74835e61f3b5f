/*
 * Builds the flat white pools under a car as rounded rectangles on y = 0 that fade out ring by
 * ring. Pool turns a short list of falloff steps into a shape, and the two accessors cache one
 * shape each.
 */
#include "content/models/cars/CarMeshes.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"

namespace content {
namespace {

/// How opaque a pool is at a distance from the car's footprint.
struct Falloff {
    float distance;
    float alpha;
};

Shape Pool(std::initializer_list<Falloff> falloff) {
    constexpr Vec2 kFootprint{0.55f, 1.6f};
    const Outline around = CircleOutline({}, {1, 1}, 16);
    const auto corner = [&](int index, Falloff ring) {
        const Vec2 direction = around[index % around.size()];
        // The sign moves the point to a corner of the footprint before the ring's distance is
        // added: direction (0.6, 0.8) at distance 0.5 lands on (0.85, 2.0).
        const Vec2 at = glm::sign(direction) * kFootprint + direction * ring.distance;
        return Vertex{.position = {at.x, 0, at.y}, .uv = {}, .color = kWhite.WithAlpha(ring.alpha), .glow = 1};
    };

    Shape pool;
    const Falloff* rings = falloff.begin();
    for (int i = 0; i < Count(around); ++i) {
        Vertex middle = corner(i, rings[0]);
        // Only the position is reset, so the centre keeps the first ring's alpha and the inside
        // stays even.
        middle.position = {};
        pool.AddTriangle(middle, corner(i + 1, rings[0]), corner(i, rings[0]));
        for (int ring = 0; ring + 1 < Count(falloff); ++ring) {
            pool.AddTriangle(corner(i, rings[ring]), corner(i + 1, rings[ring]), corner(i + 1, rings[ring + 1]));
            pool.AddTriangle(corner(i, rings[ring]), corner(i + 1, rings[ring + 1]), corner(i, rings[ring + 1]));
        }
    }
    return pool;
}

Shape Shadow() {
    return Pool({{0.5f, 1}, {0.95f, 0}});
}

Shape Underglow() {
    return Pool({{0.6f, 1}, {1.0f, 0.4f}, {1.6f, 0}});
}

}  // namespace

const MeshPtr& ShadowMesh() {
    return Cached<Shadow>();
}

const MeshPtr& UnderglowMesh() {
    return Cached<Underglow>();
}

}  // namespace content
