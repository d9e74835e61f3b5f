#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Lines the children up, each at its own size. Use `HorizontalLayout` or `VerticalLayout`.
class LinearLayout : public LayoutGroup {
public:
    float spacing;
    /// One of `anchor::`: where the children go when there is room to spare.
    Vec2 align = anchor::Center;
    /// Makes each child as tall as the row, or as wide as the column.
    bool stretchAcross = false;
    /// Makes this rectangle as long as its content.
    bool fitContent = false;

protected:
    LinearLayout(int axis, float gap) : spacing(gap), _axis(axis) {}

    void Arrange() override;

private:
    float FlexibleShare(const RectTransform& child) const;

    int _axis;
};

/// A row, from the left.
class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(float gap = 0) : LinearLayout(0, gap) {}
};

/// A column, from the top.
class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(float gap = 0) : LinearLayout(1, gap) {}
};

}  // namespace engine::ui
