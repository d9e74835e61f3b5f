#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

inline constexpr Rect kScreenRect{{0, 0}, {kScreenWidth, kScreenHeight}};

/// Where a rectangle lies in its parent's.
struct Placement {
    /// Of the pivot, from the anchors.
    Vec2 position;
    /// Added to the distance between the anchors.
    Vec2 size{100, 100};
    Vec2 anchorMin = anchor::Center;
    Vec2 anchorMax = anchor::Center;
    /// What the object's own position stands for, and what it scales and turns about.
    Vec2 pivot = anchor::Center;

    /// A fixed size whose pivot is `position` away from one point of the parent.
    static Placement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = anchor::Center) {
        return {position, size, anchor, anchor, pivot};
    }

    /// The whole parent, less `inset`.
    static Placement Stretch(Borders inset = {}) {
        return {(inset.Min() - inset.Max()) * 0.5f, -inset.Sum(), anchor::BottomLeft, anchor::TopRight};
    }

    bool operator==(const Placement&) const = default;
};

/// Gives an object a rectangle that follows its parent's. The object's local position is the pivot's, and may be set
/// directly: the anchored position follows from it.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none. Every UI component brings one.
    static RectTransform& Of(SceneObject& object);

    Event<> onResized;

    Placement GetPlacement() const { return {AnchoredPosition(), _sizeDelta, _anchorMin, _anchorMax, _pivot}; }
    void Place(const Placement& placement);

    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    /// Before scaling.
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// The true size, whatever the anchors.
    void SetSize(Vec2 size);

    Vec2 Pivot() const { return _pivot; }

    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    /// The upright bounds in the world, which on a screen canvas is the screen.
    Rect WorldRect() const;
    /// For an object on a screen canvas.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;

private:
    friend class Canvas;

    void OnAdded() override;
    void OnParentChanged(Keep kept) override;
    void CopyTo(SceneObject& copy) const override;

    Rect ParentRect() const;
    /// Follows a change to the parent's rectangle or to the placement, and passes it on to the children.
    void Refit(Vec2 anchoredPosition, const Rect& parent, bool hasPivotMoved = false);
    void RefitChildren();

    Vec2 _anchorMin = anchor::Center;
    Vec2 _anchorMax = anchor::Center;
    Vec2 _pivot = anchor::Center;
    Vec2 _sizeDelta{100, 100};
    /// What stands in for the parent's rectangle when it has none.
    Rect _outerRect;

    /// In the parent's space.
    Vec2 _anchorPoint;
    Vec2 _size;
};

/// A new last child with a rectangle.
SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement = Placement::Stretch());

}  // namespace engine::ui
