/*
 * Answers what lies under a point and what can be seen by reading the scene's rectangles, masks
 * and groups. HitTest walks the canvases from the last sorted one back, and TopmostHit goes
 * through an object's children before the object itself, so the first hit found is the topmost.
 * IsVisible narrows down step by step, from activity and canvas through alpha to the clipped
 * rectangle.
 */
#include "engine/ui/Queries.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255;
/// In pixels.
constexpr float kSmallestSide = 0.01f;

bool Catches(const Graphic& graphic, Vec2 point) {
    if (!graphic.catchesHits || !graphic.IsEnabled()) return false;
    const RectTransform& rect = graphic.GetRect();
    if (graphic.hitMargin == 0) return rect.Contains(point);
    const Vec2 size = rect.WorldRect().size;
    // ToLocal gives the origin for a flattened object, which the grown rectangle could contain
    // wherever the point is, so an empty size is ruled out first.
    return size.x > 0 && size.y > 0 && rect.LocalRect().Grown(graphic.hitMargin).Contains(rect.ToLocal(point));
}

Ref<SceneObject> TopmostHit(SceneObject& object, Vec2 point, bool isInsideMask) {
    if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->catchesHits) return {};

    const Ref<Mask> mask = object.ChildCount() > 0 ? object.Get<Mask>() : nullptr;
    // The mask confines the children but not its own object. The walk goes on even outside it,
    // because a graphic that inverts masks is hit just there.
    const bool areChildrenInside = isInsideMask && (!mask || !mask->IsEnabled() || mask->GetRect().Contains(point));
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveSelf() || child.Get<Canvas>()) continue;
        if (const Ref<SceneObject> hit = TopmostHit(child, point, areChildrenInside)) return hit;
    }

    const Ref<Graphic> graphic = object.Get<Graphic>();
    // Outside a mask isInsideMask is false: an ordinary graphic then fails (false != false) and an
    // inverting one passes.
    return graphic && graphic->InvertsMask() != isInsideMask && Catches(*graphic, point) ? &object : nullptr;
}

Rect ClippedByMasks(const SceneObject& object, Rect rect) {
    // Starts at the parent, since a mask does not clip its own object. The bounds are upright, so
    // for a turned mask the result may be larger than what is seen.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent())
        if (const auto mask = above->Get<Mask>(); mask && mask->IsEnabled())
            rect = rect.Intersection(mask->GetRect().WorldRect());
    return rect;
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    if (!kScreenRect.Contains(screenPoint)) return nullptr;
    const std::vector<Ref<Canvas>> canvases = Canvas::Sorted(Canvas::Space::Screen);
    for (const Ref<Canvas>& canvas : std::views::reverse(canvases)) {
        if (!CanvasGroup::EffectOn(canvas->Object()).catchesHits) continue;
        if (const Ref<SceneObject> hit = TopmostHit(canvas->Object(), screenPoint, true)) return hit;
    }
    return nullptr;
}

std::optional<Rect> ScreenRect(const SceneObject& object) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const Ref<Canvas> canvas = rect ? object.GetInParent<Canvas>() : nullptr;
    if (!canvas || canvas->GetSpace() != Canvas::Space::Screen) return {};
    return rect->WorldRect();
}

bool IsVisible(SceneObject& object) {
    const std::optional<Rect> rect = object.IsActiveInHierarchy() ? ScreenRect(object) : std::nullopt;
    if (!rect || !object.GetInParent<Canvas>()->IsEnabled()) return false;
    if (CanvasGroup::EffectOn(object).tint.a < kFaintestAlpha) return false;

    const Ref<Graphic> graphic = object.Get<Graphic>();
    // With children, an invisible graphic decides nothing, as they may still be seen.
    if (graphic && object.ChildCount() == 0) {
        if (!graphic->IsEnabled() || (graphic->Alpha() < kFaintestAlpha && !graphic->catchesHits)) return false;
    }
    const bool isMasked = !graphic || !graphic->InvertsMask();
    const Vec2 shown = kScreenRect.Intersection(isMasked ? ClippedByMasks(object, *rect) : *rect).size;
    return shown.x > kSmallestSide && shown.y > kSmallestSide;
}

bool TakesClicks(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& each) { return dynamic_cast<const ClickHandler*>(each.get()); });
}

std::optional<std::string> TextOf(const SceneObject& object) {
    const Ref<Label> label = object.Get<Label>();
    return label ? std::optional(label->PlainText()) : std::nullopt;
}

}  // namespace engine::ui
