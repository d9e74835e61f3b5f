#pragma once

#include <map>

#include "engine/config/ConfigAsset.h"
#include "engine/render/Material.h"
#include "race/scenery/EnvironmentAmbientParticleSystem.h"
#include "race/scenery/EnvironmentPieceView.h"

namespace race {

/// One theme in which a track can be dressed.
struct EnvironmentConfig : ConfigAsset {
    std::string id;
    Template<> startArea;
    Template<> finishArea;
    Template<> startAreaOnLoop;
    MaterialPtr roadMaterial;
    /// May be empty.
    Template<EnvironmentAmbientParticleSystem> ambientParticleSystem;
    float ambientAdditionalOffset = 500;
    MaterialPtr skyboxMaterial;
    /// Degrees a second.
    float skyboxRotationSpeed = 0;
    bool fogEnabled = false;
    Color fogColor;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    /// With none there is no floor.
    MaterialPtr floorMaterial;
    float floorDownOffset = 20;
    float floorSideOffset = 1000;
    /// The ids of decorations, and the material of each.
    std::vector<std::string> customMaterialId;
    std::vector<MaterialPtr> customMaterial;
    std::vector<Template<EnvironmentPieceView>> pieces;

    /// Throws for a decoration id that is listed twice or has no material.
    void Initialize();
    /// Throws for an id that isn't listed.
    const MaterialPtr& GetCustomMaterial(const std::string& decorId) const;

private:
    std::map<std::string, MaterialPtr> _customMaterialsById;
};
BOOST_DESCRIBE_STRUCT(EnvironmentConfig, (),
                      (id, startArea, finishArea, startAreaOnLoop, roadMaterial, ambientParticleSystem,
                       ambientAdditionalOffset, skyboxMaterial, skyboxRotationSpeed, fogEnabled, fogColor,
                       fogStartDistance, fogEndDistance, floorMaterial, floorDownOffset, floorSideOffset,
                       customMaterialId, customMaterial, pieces))

}  // namespace race
