/*
 * Places the children one after another along one axis in two passes: the first adds up the fixed
 * lengths and the flexible shares, the second hands out the spare room and sets the places.
 */
#include "engine/ui/LinearLayout.h"

namespace engine::ui {

void LinearLayout::Arrange() {
    const int along = _axis;
    const int across = 1 - _axis;

    // The gaps alone at first: three children with a spacing of 10 give 20, and the max keeps an
    // empty group at 0 instead of -10.
    float fixedLength = spacing * static_cast<float>(std::max(Count(LaidOutChildren()) - 1, 0));
    float shares = 0;
    for (const auto& child : LaidOutChildren()) {
        const float share = FlexibleShare(*child);
        shares += share;
        if (share == 0) fixedLength += child->Size()[along];
    }

    Vec2 size = GetRect().Size();
    if (fitContent) size[along] = fixedLength + padding.Sum()[along];
    GetRect().SetSize(size);

    const Vec2 room = size - padding.Sum();
    const Vec2 corner{padding.left, padding.top};
    // align.y counts upwards but offsets run downwards, so the top, 1, becomes a bias of 0.
    const Vec2 bias{align.x, 1 - align.y};
    const float spare = room[along] - fixedLength;

    Vec2 offset = corner;
    if (shares == 0) offset[along] += spare * bias[along];
    for (const auto& child : LaidOutChildren()) {
        Vec2 childSize = child->Size();
        // With 120 to spare, shares of 1 and 2 get 40 and 80; with nothing to spare they shrink to
        // 0.
        if (const float share = FlexibleShare(*child); share > 0)
            childSize[along] = std::max(spare, 0.0f) * share / shares;
        if (stretchAcross) childSize[across] = room[across];
        offset[across] = corner[across] + (room[across] - childSize[across]) * bias[across];
        PlaceChild(*child, offset, childSize);
        offset[along] += childSize[along] + spacing;
    }
}

float LinearLayout::FlexibleShare(const RectTransform& child) const {
    const Ref<LayoutElement> element = child.Object().Get<LayoutElement>();
    return element && !fitContent ? std::max(element->flexible, 0.0f) : 0;
}

}  // namespace engine::ui
