/*
 * Supplies the parts that the city kits share: lots to lay models out on, their deep footings, and
 * barrier pieces. A lot begins as its own footing and merges in whatever is put on it, so its
 * ground needs no separate mesh.
 */
#include "content/models/world/CityKit.h"

namespace content {
namespace {

constexpr Color kShadow{0.74f, 0.76f, 0.88f};
constexpr float kShadowLift = 0.08f;

}  // namespace

Lot::Lot(Color ground, Color footing, float level)
    : _whole(Footing({kBlockDepth, kBlockLength}, ground, footing).Move({kBlockDepth / 2, level, 0})),
      _ground(ground),
      _level(level) {}

Lot& Lot::Put(const Shape& model, std::initializer_list<Spot> spots) {
    for (const Spot& spot : spots) _whole.Add(model, {spot.x, _level, spot.z}, {0, spot.yaw, 0}, spot.scale);
    return *this;
}

Lot& Lot::Plant(const Shape& model, std::initializer_list<Spot> spots) {
    // The shadow's radius is a little under half the model's width: 1.68 for one 4 wide. It goes
    // to the same spots as the model and so shares its scale.
    const float spread = (model.Max().x - model.Min().x) * 0.42f;
    const Shape shadow = Patch(CircleOutline({}, Vec2(spread), 6)).Paint(_ground * kShadow).Move({0, kShadowLift, 0});
    return Put(model, spots).Put(shadow, spots);
}

Shape Footing(Vec2 size, Color top, Color sides) {
    return masonry::Frustum(size, size, kFootingDepth, {sides})
        .Gradient(Color{0.7f, 0.7f, 0.78f}, kWhite)
        .PaintWhere({top}, [](Vec3, Vec3 normal) { return normal.y > 0.9f; })
        .Move({0, -kFootingDepth, 0});
}

Shape Barrier(Color wall, const Surface& rail) {
    const Section start{{0.38f, 0, 0}, {0.28f, 0.62f, 0}, {0, 1.05f, 0}};
    Section end = start;
    for (Vec3& point : end) point.z = kBarrierLength;
    // Band 0 is the wall's side and band 1 the rail sloping up to x = 0, where the mirrored half
    // meets it.
    const auto surfaceAt = [&](int, int band) { return band == 0 ? Surface{.color = wall, .glow = 0.3f} : rail; };
    return Sheet({start, end}, surfaceAt).Gradient(Color{0.92f, 0.92f, 0.95f}, kWhite, kForward).Mirror();
}

}  // namespace content
