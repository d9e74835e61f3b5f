/*
 * Finds how many cells go in a row, aligns the block they form within the padding and places the
 * children in it.
 */
#include "engine/ui/GridLayout.h"

namespace engine::ui {

void GridLayout::Arrange() {
    const int count = Count(LaidOutChildren());
    const Vec2 pitch = cellSize + spacing;
    // A row has one gap fewer than cells, hence the added spacing: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((GetRect().Width() - padding.Sum().x + spacing.x) / pitch.x);
    const int perRow = columns > 0 ? columns : std::clamp(fitting, 1, std::max(count, 1));
    const Vec2 block = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, Vec2(0));
    // Must come before the spare room is measured from the new height.
    if (fitContent) GetRect().SetSize({GetRect().Width(), block.y + padding.Sum().y});

    const Vec2 spare = GetRect().Size() - padding.Sum() - block;
    const Vec2 corner = Vec2{padding.left, padding.top} + spare * Vec2{align.x, 1 - align.y};
    for (int i = 0; i < count; ++i)
        PlaceChild(*LaidOutChildren()[i], corner + Vec2(i % perRow, i / perRow) * pitch, cellSize);
}

}  // namespace engine::ui
