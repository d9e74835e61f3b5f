#pragma once

#include "content/Prelude.h"

namespace content {

/// Repeats the driving hint for as long as the player leaves the car standing in a race that is under way.
void AddStallReminder(SceneObject& screen);

}  // namespace content
