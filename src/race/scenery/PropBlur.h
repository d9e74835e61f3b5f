#pragma once

#include "race/scenery/EnvironmentsConfig.h"

namespace race {

/// Smears the scenery at speed. Each prop gets two see-through doubles, one smeared towards the camera and one away,
/// which show only while they are blurred.
class PropBlur {
public:
    explicit PropBlur(std::shared_ptr<const EnvironmentsConfig> config) : _config(std::move(config)) {}

    /// The object becomes one of the doubles, and a copy of it takes over its look.
    void Add(SceneObject& prop);
    /// Gives the doubles made so far the configuration's blur values, in place of those of its material.
    void InitilaizeMaterials();

    /// `velocityNormalized` is the player's.
    void Update(float velocityNormalized, Vec3 cameraPosition);

private:
    struct Double {
        Ref<SceneObject> object;
        std::vector<MaterialPtr> materials;
    };

    void AddDouble(SceneObject& object, bool isReversed);
    float GetBlurAmountPerProp(float speedGain, float distanceFromCamera) const;

    std::shared_ptr<const EnvironmentsConfig> _config;
    std::vector<Double> _doubles;
};

}  // namespace race
