/*
 * Builds a hidden hand over a control and, on request, a dark shade around that control, which is
 * a child of the hint and so appears and disappears with it.
 */
#include "content/scenes/main/hud/Hint.h"

#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "merge/effects/UIMaskFilter.h"

namespace content {

using namespace widgets;

SceneObject& AddHint(SceneObject& control, std::string name, const Box& fingertip, float degrees) {
    SceneObject& hint = Group(control, std::move(name));
    hint.Add<ui::Canvas>(main_layout::order::Hints);
    Hand(hint, "Hand", fingertip, {.degrees = degrees});
    hint.SetActive(false);
    return hint;
}

void AddSpotlight(SceneObject& hint, float radius, float darkness) {
    SceneObject& hole = Picture(hint, "Spotlight", {}, shapes::Round(radius))->Object();
    // The graphic gives the mask its rounded shape but is not drawn itself.
    hole.Add<ui::Mask>(ui::Mask::Shape::Graphic)->showGraphic = false;
    // Being first among its siblings puts the shade behind the hand, which would otherwise be
    // darkened too.
    hole.SetSiblingIndex(0);

    // Three screen heights across is enough to reach the screen's edges from a control near any of
    // them.
    const auto shade = Group(hole, "Shade", {.size = 3 * kScreenHeight}).Add<merge::UIMaskFilter>();
    shade->SetColor(palette::Ink.WithAlpha(darkness));
    shade->catchesHits = false;
}

}  // namespace content
