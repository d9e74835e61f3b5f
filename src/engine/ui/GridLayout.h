#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Puts the children in equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
    /// One of `anchor::`: where the block of cells goes when there is room to spare.
    Vec2 align = anchor::Top;
    /// Makes this rectangle as tall as its rows.
    bool fitContent = false;

private:
    void Arrange() override;
};

}  // namespace engine::ui
