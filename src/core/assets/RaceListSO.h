#pragma once

#include "core/assets/OverlayParticleTypes.h"
#include "engine/config/ConfigAsset.h"
#include "engine/render/Material.h"

namespace core {

/// One track of the older race.
struct Race {
    engine::MaterialPtr LevelSkybox;
    std::vector<OverlayParticleTypes> OverlayParticles;
    std::string RaceTemplateName;
    bool IsFogActive = false;
};
BOOST_DESCRIBE_STRUCT(Race, (), (LevelSkybox, OverlayParticles, RaceTemplateName, IsFogActive))

/// The older race's catalogue.
struct RaceListSO : engine::ConfigAsset {
    std::vector<Race> RaceList;
};
BOOST_DESCRIBE_STRUCT(RaceListSO, (), (RaceList))

}  // namespace core
