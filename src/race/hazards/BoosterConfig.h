#pragma once

#include "engine/config/ConfigAsset.h"
#include "race/Prelude.h"

namespace race {

class BoosterView;

enum class EBoosterType { None, Accelerate, Decelerate, Side };
BOOST_DESCRIBE_ENUM(EBoosterType, None, Accelerate, Decelerate, Side)

/// A kind of pad, or a boost that has none.
struct BoosterConfig : ConfigAsset {
    Template<BoosterView> template_;
    /// Names it in a track's elements, and is the id of its sound.
    std::string id;
    EBoosterType type = EBoosterType::None;
    /// Scales the car's own acceleration, braking or steering.
    float strength = 0;
    /// Added to the speed cap, as a share of the car's top speed.
    float maxSpeedInfluence = 0;
    float duration = 0;
    /// Whether it comes with particles, colours and a sound.
    bool applyEffects = false;
    /// Marks a boost that is not a pad.
    bool isAbstract = false;
};
BOOST_DESCRIBE_STRUCT(BoosterConfig, (),
                      (template_, id, type, strength, maxSpeedInfluence, duration, applyEffects, isAbstract))

}  // namespace race
