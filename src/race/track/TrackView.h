#pragma once

#include "engine/spline/Spline.h"
#include "race/Prelude.h"

namespace race {

/// The layer of everything that cars drive on.
inline constexpr int kRoadLayer = 8;

/// The root of an assembled track, with the spline that the cars drive along.
class TrackView : public Component {
public:
    Ref<Spline> spline;
};

}  // namespace race
