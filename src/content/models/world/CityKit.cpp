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

Shape BarrierWall(const std::vector<Vec2>& profile, const std::vector<Color>& colors) {
    std::vector<Vec2> across = profile;
    for (auto point = profile.rbegin(); point != profile.rend(); ++point) across.emplace_back(-point->x, point->y);

    std::vector<Section> rows;
    for (int i = 0; i <= Count(colors); ++i) {
        Section& row = rows.emplace_back();
        for (const Vec2& point : across) row.emplace_back(point, kBarrierLength * i / Count(colors));
    }
    return Sheet(rows, [&](int row, int) { return Surface{colors[row]}; }).Flip();
}

}  // namespace content
