#pragma once

#include "content/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace content::widgets {

namespace anchor = ui::anchor;

/// Where a widget lies in its parent, in screen pixels with y up. It turns and scales about its centre.
struct Box {
    /// Of the centre, from the anchor.
    float x = 0, y = 0;
    /// The width and the height at once.
    float size = 0;
    /// 0 is the widget's usual length, which for groups, panels, pictures and labels is the parent's. A negative length
    /// follows the parent's, less that much.
    float width = 0, height = 0;
    Vec2 anchor = ui::anchor::Center;

    /// This box with the lengths that it leaves open filled in.
    Box Or(float usualWidth, float usualHeight) const;
    ui::Placement ToPlacement() const;
};

}  // namespace content::widgets
