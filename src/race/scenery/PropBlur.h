#pragma once

#include <map>

#include "race/scenery/EnvironmentsConfig.h"

namespace race {

/// Smears the scenery at speed. Each prop gets two see-through doubles, one smeared towards the camera and one away,
/// which show only while they are blurred.
class PropBlur {
public:
    explicit PropBlur(std::shared_ptr<const EnvironmentsConfig> config) : _config(std::move(config)) {}

    /// Each object becomes one of its doubles, and a copy of it takes over its look.
    void InitializeProps(const std::vector<Ref<SceneObject>>& props);
    /// Gives the doubles made so far the configuration's blur values, in place of those of its material.
    void InitilaizeMaterials();

    /// `velocityNormalized` is the player's.
    void Update(float velocityNormalized, Vec3 cameraPosition);

private:
    void AddDouble(SceneObject& object, bool isReversed);
    float GetBlurAmountPerProp(float speedGain, float distanceFromCamera) const;

    std::shared_ptr<const EnvironmentsConfig> _config;
    std::vector<MaterialPtr> propBlurMaterials;
    /// The double that wears each of them.
    std::map<MaterialPtr, Ref<SceneObject>> environmentsByMaterials;
};

}  // namespace race
