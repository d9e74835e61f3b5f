#pragma once

#include "content/Prelude.h"

namespace content {

/// The count column's row.
void DefineStatisticsTemplates();

/// A light card under the top of the screen. Only its button takes touches, so the game plays on beneath it.
void BuildStatisticsPanel(SceneObject& screen);

}  // namespace content
