#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

// Questions about what is on the screen canvases. None needs anything to have been drawn.
namespace engine::ui {

/// The topmost object whose graphic catches a touch at that point; empty when there is none.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// The upright bounds of the object's rectangle; none unless it has one and is on a screen canvas.
std::optional<Rect> ScreenRect(const SceneObject& object);

/// Whether it is active on a screen canvas, not scaled or faded to nothing, and at least partly on the screen and
/// inside its masks. Something else may cover it. A transparent graphic counts while it takes touches or has children.
bool IsVisible(SceneObject& object);

/// Whether one of its own components handles clicks, enabled or not.
bool TakesClicks(const SceneObject& object);

/// What the object's own label reads; none when it has no label.
std::optional<std::string> TextOf(const SceneObject& object);

}  // namespace engine::ui
