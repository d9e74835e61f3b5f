#pragma once

#include "content/Prelude.h"
#include "debug/menu/WindowActivator.h"

namespace content {

Ref<debug::WindowActivator> BuildOptionsWindow(SceneObject& screen);
/// Starting a race closes `menu` too.
Ref<debug::WindowActivator> BuildRaceLauncher(SceneObject& screen, Ref<debug::WindowActivator> menu);
/// A stage for trying out an easing curve and a floating number.
Ref<debug::WindowActivator> BuildEffectsWindow(SceneObject& screen);

}  // namespace content
