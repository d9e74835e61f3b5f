#pragma once

#include <functional>

#include "content/Prelude.h"

namespace content {

struct TutorialWorkshop {
    /// The one ahead of the car.
    Ref<SceneObject> door;
    /// Sends the car out to the street, once that door has had time to open.
    std::function<void()> driveOut;
};

/// The workshop, the bare car on its stands, and the cameras.
TutorialWorkshop AddTutorialWorkshop();

}  // namespace content
