#pragma once

#include "content/Prelude.h"

namespace legacy {
class RaceManagerVantor;
}

namespace content {

/// Makes `map` a whole map of the older race in one city: the road, the cars, the cameras and the screens.
Ref<legacy::RaceManagerVantor> BuildOlderMap(SceneObject& map, int city);

}  // namespace content
