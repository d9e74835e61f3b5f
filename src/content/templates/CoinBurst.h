#pragma once

#include "content/Prelude.h"
#include "merge/effects/UIMoneyEffect.h"

namespace content {

/// Coins that fly from `start` to `end` at each `StartUIMoney`. They are drawn as children of `parent`.
Ref<merge::UIMoneyEffect> AddCoinBurst(SceneObject& parent, Ref<SceneObject> start, Ref<SceneObject> end);

}  // namespace content
