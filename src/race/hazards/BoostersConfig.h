#pragma once

#include "engine/render/Material.h"
#include "race/hazards/BoosterConfig.h"
#include "race/hazards/BoosterView.h"

namespace race {

struct BoosterSpawnData {
    std::shared_ptr<BoosterConfig> config;
    Vec3 spawnPosition;
    Vec3 spawnEuler;
    bool isFlipped = false;
};
BOOST_DESCRIBE_STRUCT(BoosterSpawnData, (), (config, spawnPosition, spawnEuler, isFlipped))

/// The hand-placed pads of a whole-map track.
struct BoostersTrackData {
    std::vector<BoosterSpawnData> boosterSpawnData;
    int trackIndex = 0;
};
BOOST_DESCRIBE_STRUCT(BoostersTrackData, (), (boosterSpawnData, trackIndex))

/// Every kind of booster, and what the pads have in common.
struct BoostersConfig : ConfigAsset {
    static constexpr const char* kStartBoostId = "nos";
    static constexpr const char* kCrashBoostId = "crash";

    std::vector<std::shared_ptr<BoosterConfig>> boostersConfigs;
    /// Seconds that an effect must have run before a pad may replace it.
    float boosterMinimumDuration = 0.2f;
    std::vector<BoostersTrackData> boostersTrackData;
    MaterialPtr boosterPositiveMaterial;
    MaterialPtr boosterNegativeMaterial;
    MaterialPtr boosterSideMaterial;
    /// Arrows a second.
    float materialAnimationSpeed = 0;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(BoostersConfig, (),
                      (boostersConfigs, boosterMinimumDuration, boostersTrackData, boosterPositiveMaterial,
                       boosterNegativeMaterial, boosterSideMaterial, materialAnimationSpeed))

}  // namespace race
