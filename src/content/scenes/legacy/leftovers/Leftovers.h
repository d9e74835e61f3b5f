#pragma once

#include "content/scenes/main/MainScene.h"

namespace content {

/// The older screens and controls that can stand beside the live ones, and "LeftoversButton", which lists them.
void AddLeftovers(MainScene& scene);

/// A small scene for each older component that would clash with the live game, to follow "LegacyScene".
void DefineLeftoverScenes();

}  // namespace content
