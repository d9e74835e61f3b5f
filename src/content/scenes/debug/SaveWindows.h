/*
 * Each function builds one save window under `screen` and returns its activator.
 */
#pragma once

#include "content/Prelude.h"
#include "debug/menu/WindowActivator.h"

namespace content {

Ref<debug::WindowActivator> BuildSaveSlotsWindow(SceneObject& screen);
Ref<debug::WindowActivator> BuildPreMadeSavesWindow(SceneObject& screen);

}  // namespace content
