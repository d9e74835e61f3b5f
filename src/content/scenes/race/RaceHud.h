#pragma once

#include "content/Prelude.h"

namespace race {
class RaceUIView;
}

namespace content {

/// Adds the race's screen: the progress bar, the countdown, the driving hint, the line-up and the boost offer.
Ref<race::RaceUIView> AddRaceHud();

}  // namespace content
