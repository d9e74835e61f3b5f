/*
 * Sizes and places the laid-out children in one pass: columns come from the child count, rows from
 * the columns, and the cell side from the tighter of the two directions.
 */
#include "core/components/FlexGridLayout.h"

namespace core {

namespace {

constexpr float kLargestCell = 300;

}  // namespace

int FlexGridLayout::ColumnsFor(int childCount) {
    if (childCount <= 9) return 3;
    if (childCount <= 12) return 4;
    if (childCount <= 20) return 5;
    return 6;
}

void FlexGridLayout::Arrange() {
    const int count = Count(LaidOutChildren());
    if (count == 0) return;
    // Hidden children count for the columns, but take no cell.
    const int columns = ColumnsFor(Object().ChildCount());
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (count + columns - 1) / columns);

    const Vec2 gaps = spacing * (cells - 1.0f);
    const Vec2 room = (GetRect().Size() - padding.Sum() - gaps) / cells;
    // Padding and gaps larger than the rectangle would make the room negative, so the side stops
    // at 0.
    const float side = std::clamp(std::min(room.x, room.y), 0.0f, kLargestCell);

    const Vec2 corner = (GetRect().Size() - gaps - side * cells) * 0.5f + Vec2(padding.left, padding.top);
    for (int i = 0; i < count; ++i)
        PlaceChild(*At(LaidOutChildren(), i), corner + Vec2(i % columns, i / columns) * (spacing + side), Vec2(side));
}

}  // namespace core
