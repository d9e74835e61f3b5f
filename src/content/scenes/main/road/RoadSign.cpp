/*
 * Pins a sign to a point above a car by projecting that point onto the screen each late update,
 * then grows or shrinks it and clamps its rectangle inside the margins.
 */
#include "content/scenes/main/road/RoadSign.h"

#include "content/scenes/main/MainLayout.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace content {
namespace {

constexpr float kAboveRoad = 1.95f;
constexpr float kGrowSeconds = 0.14f;

}  // namespace

// Not symmetric: this sign must have grown, while `other` may be at scale 0, since `_place` keeps
// its full size.
bool RoadSign::Covers(const RoadSign& other) const {
    return _grown > 0 && !_place.Intersection(other._place).IsEmpty();
}

void RoadSign::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 foot = camera ? camera->WorldToScreenPoint(car->Position() + kUp * kAboveRoad) : Vec3(0);
    const bool isInFront = foot.z > 0;
    // Behind the camera the sign vanishes at once, without shrinking, and `_place` keeps its last
    // value.
    _grown = isInFront ? MoveTowards(_grown, isWanted() ? 1.0f : 0.0f, Time::Delta() / kGrowSeconds) : 0;
    Object().SetLocalScale(_grown);
    if (!isInFront) return;

    const Vec2 size = ui::RectTransform::Of(Object()).LocalRect().size;
    const Vec2 limit{kScreenWidth - main_layout::kMargin, main_layout::kTopControlsBottom};
    _place = {glm::clamp(Vec2(foot.x - size.x / 2, foot.y), Vec2(main_layout::kMargin), limit - size), size};
    Object().SetPosition({_place.Center(), 0});
}

}  // namespace content
