#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// A stick that appears wherever its rectangle is touched. It needs a graphic there, which may be clear.
class FloatingJoystick final : public Element, public PressHandler, public DragHandler {
public:
    /// A child, shown under the finger. Half its width is a full deflection.
    Ref<RectTransform> background;
    /// A child of `background`, anchored at its centre.
    Ref<RectTransform> handle;

    /// No longer than 1; zero when let go.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { LetGo(); }
    void OnDisable() override { _direction = {}; }
    void LetGo();

    std::optional<int> _finger;
    Vec2 _direction;
};

}  // namespace engine::ui
