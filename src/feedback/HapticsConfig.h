/*
 * Describes which vibration preset belongs to which event, in a form that Boost.Describe can list
 * by field name.
 */
#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/platform/Haptics.h"
#include "feedback/FindById.h"

namespace feedback {

struct HapticsData {
    std::string id;
    HapticPreset type = HapticPreset::None;
};
// Code that walks the described members sees only those named here, so a new field must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(HapticsData, (), (id, type))

/// The vibration of each event: by id for the boards and the menus, and by field for the race.
struct HapticsConfig : ConfigAsset {
    // Ids are compared exactly, and the first entry wins if one occurs twice.
    std::vector<HapticsData> hapticData;
    /// At 2, 1 and 0.
    HapticPreset CountdownStart{}, CountdownMid{}, CountdownLast{};
    HapticPreset ObstacleHitLightId{}, ObstacleHitMedId{}, ObstacleHitHeavyId{};
    HapticPreset PlayerLandedLightId{}, PlayerLandedMedId{}, PlayerLandedHeavyId{};
    HapticPreset CarCrashLightId{}, CarCrashMedId{}, CarCrashHeavyId{};
    HapticPreset FinishAsWinnerId{}, FinishAsNonWinnerId{};
    HapticPreset BoosterAccelerateId{}, BoosterDecelerateId{}, BoosterSideId{};

    // Throws for an unknown id. The reference points into the list, so it lasts only until that is
    // changed or destroyed.
    const HapticsData& GetHapticDataById(const std::string& id) const { return FindById(hapticData, id); }
};
BOOST_DESCRIBE_STRUCT(HapticsConfig, (),
                      (hapticData, CountdownStart, CountdownMid, CountdownLast, ObstacleHitLightId, ObstacleHitMedId,
                       ObstacleHitHeavyId, PlayerLandedLightId, PlayerLandedMedId, PlayerLandedHeavyId, CarCrashLightId,
                       CarCrashMedId, CarCrashHeavyId, FinishAsWinnerId, FinishAsNonWinnerId, BoosterAccelerateId,
                       BoosterDecelerateId, BoosterSideId))

}  // namespace feedback
