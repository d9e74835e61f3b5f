/*
 * Fills in the lengths that a Box leaves open and turns it into a placement for the UI layout.
 */
#include "content/widgets/Box.h"

namespace content::widgets {

Box Box::Or(float usualWidth, float usualHeight) const {
    // A length of its own wins over `size`, and `size` over the usual one: a size of 50 with a
    // width of 80 gives 80 by 50.
    const auto pick = [this](float own, float usual) { return own != 0 ? own : size != 0 ? size : usual; };
    return {.x = x, .y = y, .width = pick(width, usualWidth), .height = pick(height, usualHeight), .anchor = anchor};
}

ui::Placement Box::ToPlacement() const {
    const Box box = Or(0, 0);
    auto placement = ui::Placement::At(anchor, {x, y}, {box.width, box.height});
    for (int axis = 0; axis < 2; ++axis) {
        // A length of zero or less spans the parent on this axis, replacing the box's anchor
        // there.
        if (placement.size[axis] > 0) continue;
        placement.anchorMin[axis] = 0;
        placement.anchorMax[axis] = 1;
    }
    return placement;
}

}  // namespace content::widgets
