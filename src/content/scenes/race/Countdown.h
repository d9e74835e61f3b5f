#pragma once

#include "content/Prelude.h"

namespace content {

/// Adds the countdown to the race's screen: the bar of lights, the numbers, "GET READY" and the burst at the start.
void AddCountdown(SceneObject& screen);

}  // namespace content
