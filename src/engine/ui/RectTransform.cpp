/*
 * Derives a rectangle's size and position from its parent's rectangle, its anchors and its pivot.
 * Changes of placement, size or parent end in Refit, which moves the object and, on a new size or
 * pivot, refits the children and raises onResized, so that a change runs down the tree. Size and
 * anchor point are cached, while the anchored position is worked out from the object's local
 * position.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return rect ? *rect : *object.Add<RectTransform>();
}

void RectTransform::Place(const Placement& placement) {
    // A moved pivot shifts LocalRect even at the same size, so the children must follow.
    const bool hasPivotMoved = _pivot != placement.pivot;
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _sizeDelta = placement.size;
    Refit(placement.position, ParentRect(), hasPivotMoved);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSize(Vec2 size) {
    if (size == _size) return;
    const Rect parent = ParentRect();
    // The inverse of the sum in Refit: in a parent 800 wide with anchors at 0 and 1, a size of 700
    // is stored as -100.
    _sizeDelta = size - parent.size * (_anchorMax - _anchorMin);
    Refit(AnchoredPosition(), parent);
}

Rect RectTransform::WorldRect() const {
    const Mat4& toWorld = Object().LocalToWorld();
    const Vec2 center = Object().TransformPoint({LocalRect().Center(), 0});
    // Adds up how far both sides reach along each axis: 100 by 50 turned by 90 degrees gives 50 by
    // 100.
    const Vec2 size = glm::abs(Vec2(toWorld[0]) * _size.x) + glm::abs(Vec2(toWorld[1]) * _size.y);
    return {center - size * 0.5f, size};
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
    // In the plane alone, so that depth and a z scale of 0 make no difference.
    const Mat4& toWorld = Object().LocalToWorld();
    const Vec2 x = toWorld[0];
    const Vec2 y = toWorld[1];
    const Vec2 offset = screenPoint - Vec2(toWorld[3]);
    const float area = x.x * y.y - x.y * y.x;
    // Solves offset = x * a + y * b for a and b. With no area there is no single answer, and the
    // result is the origin.
    return area != 0 ? Vec2{offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x} / area : Vec2{};
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    // The upright bounds rule out points away from a flattened object, for which ToLocal gives the
    // origin; the local test rules out the empty corners beside a turned one.
    return WorldRect().Contains(screenPoint) && LocalRect().Contains(ToLocal(screenPoint));
}

void RectTransform::OnAdded() {
    Refit(Object().LocalPosition(), ParentRect());
}

void RectTransform::OnParentChanged(Keep kept) {
    const Rect parent = ParentRect();
    // Keeps local position and size: measured from the new parent's anchor point, the position
    // comes out of Refit unchanged. Otherwise the placement is kept, and the object moves and
    // stretches to suit the new parent.
    if (kept == Keep::World) {
        _sizeDelta = _size - parent.size * (_anchorMax - _anchorMin);
        _anchorPoint = parent.min + parent.size * glm::mix(_anchorMin, _anchorMax, _pivot);
    }
    Refit(AnchoredPosition(), parent);
}

void RectTransform::CopyTo(SceneObject& copy) const {
    Of(copy).Place(GetPlacement());
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : _outerRect;
}

void RectTransform::Refit(Vec2 anchoredPosition, const Rect& parent, bool hasPivotMoved) {
    _anchorPoint = parent.min + parent.size * glm::mix(_anchorMin, _anchorMax, _pivot);
    SetAnchoredPosition(anchoredPosition);

    const Vec2 size = parent.size * (_anchorMax - _anchorMin) + _sizeDelta;
    // The children depend on LocalRect alone, so an unchanged one ends the descent here.
    if (size == _size && !hasPivotMoved) return;
    _size = size;
    RefitChildren();
    onResized.Raise();
}

void RectTransform::RefitChildren() {
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (const auto child = Object().Child(i).Get<RectTransform>())
            child->Refit(child->AnchoredPosition(), LocalRect());
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& child = parent.AddChild(std::move(name));
    RectTransform::Of(child).Place(placement);
    return child;
}

}  // namespace engine::ui
