#pragma once

#include "content/Prelude.h"
#include "debug/menu/WindowActivator.h"

namespace content {

/// A sheet with the time machine and the way to each other tool. The game stays in view and in reach above it.
void BuildDebugMenu(SceneObject& screen, Ref<debug::WindowActivator> menu);

}  // namespace content
