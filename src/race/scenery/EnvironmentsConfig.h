#pragma once

#include "engine/math/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "race/scenery/EnvironmentConfig.h"
#include "race/scenery/EnvironmentElementView.h"
#include "race/scenery/EnvironmentFloorView.h"

namespace race {

/// A kind of scenery element that tracks can name.
struct EnvironmentElementConfig : ConfigAsset {
    std::string id;
    Template<EnvironmentElementView> elementTemplate;
    // For whoever lays out a track: how long the element is, and how far from the road's middle it may stand.
    float size = 0;
    float sideOffsetMin = 0;
    float sideOffsetMax = 0;
};
BOOST_DESCRIBE_STRUCT(EnvironmentElementConfig, (), (id, elementTemplate, size, sideOffsetMin, sideOffsetMax))

/// The themes, and all about scenery that they share.
struct EnvironmentsConfig : ConfigAsset {
    std::vector<std::shared_ptr<EnvironmentConfig>> environments;
    std::vector<std::shared_ptr<EnvironmentElementConfig>> elements;
    /// The theme id of each race; the list repeats.
    std::vector<std::string> environmentsOrder;
    /// How far to the side an element's side position of 1 is.
    float elementsMaxSideOffset = 250;

    MaterialPtr blurMaterial;
    float blurSize = 0;
    float blurLerp = 0;
    float blurIntensity = 0;
    /// How much the blur flickers.
    float perlinNoiseMultiplier = 0;
    Curve blurGainForNormalizedVelocity;
    /// Over 0..1 between the two distances.
    Curve blurGainForDistanceFromCamera;
    float blurCameraDistanceMin = 200;
    float blurCameraDistanceMax = 500;

    bool roadUseSimplified = false;
    MaterialPtr roadDefaultMaterial;
    MaterialPtr roadSimplifiedMaterial;
    Template<EnvironmentFloorView> floorTemplate;
    /// In the first segment's space.
    Vec3 startAreaPositionNormal;
    Vec3 startAreaPositionLoop;
    Template<ParticleSystem> startFireworks;
    Template<ParticleSystem> endFireworks;
    Vec3 additionLocalPositionOnEndFirework;
    Vec3 additionLocalPositionOnStartFirework;

    /// Throws if two themes have one id.
    void Initialize();
    /// The first theme stands in for an id that names none.
    std::shared_ptr<EnvironmentConfig> GetEnvironment(const std::string& id) const;

private:
    std::map<std::string, std::shared_ptr<EnvironmentConfig>> _environmentsById;
};
BOOST_DESCRIBE_STRUCT(EnvironmentsConfig, (),
                      (environments, elements, environmentsOrder, elementsMaxSideOffset, blurMaterial, blurSize,
                       blurLerp, blurIntensity, perlinNoiseMultiplier, blurGainForNormalizedVelocity,
                       blurGainForDistanceFromCamera, blurCameraDistanceMin, blurCameraDistanceMax, roadUseSimplified,
                       roadDefaultMaterial, roadSimplifiedMaterial, floorTemplate, startAreaPositionNormal,
                       startAreaPositionLoop, startFireworks, endFireworks, additionLocalPositionOnEndFirework,
                       additionLocalPositionOnStartFirework))

}  // namespace race
