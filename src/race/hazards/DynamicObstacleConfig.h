#pragma once

#include "engine/config/ConfigAsset.h"
#include "race/Prelude.h"

namespace race {

class DynamicObstacleView;

/// A kind of loose thing on the road.
struct DynamicObstacleConfig : ConfigAsset {
    Template<DynamicObstacleView> template_;
    /// Names it in a track's elements.
    std::string id;
    /// False marks a piece that only comes in a group.
    bool isSpawnable = false;
    /// Also scales the braking and the camera shake.
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    /// The share of its speed that a car loses, 0..1.
    float carSlowdownPercent = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicObstacleConfig, (),
                      (template_, id, isSpawnable, mass, drag, angularDrag, carSlowdownPercent))

}  // namespace race
