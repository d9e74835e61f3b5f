#pragma once

#include "content/Prelude.h"
#include "debug/menu/WindowActivator.h"

namespace content {

/// The inspector's rows.
void DefineInspectorTemplates();

Ref<debug::WindowActivator> BuildInspectorWindow(SceneObject& screen);

}  // namespace content
