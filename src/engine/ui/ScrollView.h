#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// Lets a finger drag and fling `content`, a child, inside this rectangle. Put a `Mask` beside it, and a graphic to
/// catch touches between the items. A drag that starts on a button inside scrolls, and the button doesn't click.
class ScrollView final : public Element, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// 0 shows the content's left end and 1 its right end.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    /// 0 shows the content's bottom and 1 its top.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    /// The anchored positions between which the content covers the view. Content that is smaller sits by its pivot.
    Rect Travel() const;
    Vec2 Freedom() const { return Vec2(horizontal, vertical); }
    /// How far `position` is beyond the travel.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);

    std::optional<int> _finger;
    /// From the finger to the content.
    Vec2 _grip;
    Vec2 _lastPosition;
    Vec2 _velocity;
};

}  // namespace engine::ui
