/*
 * Builds the blurred doubles and drives their materials from the player's speed and the camera's
 * distance. `InitializeProps` fills the material list and the map from material to double.
 * `InitilaizeMaterials` reaches only what is in that list, so it has to come afterwards. `Update`
 * walks the map to set each double's visibility, strength and direction.
 */
#include "race/scenery/PropBlur.h"

namespace race {

void PropBlur::InitializeProps(const std::vector<Ref<SceneObject>>& props) {
    for (const Ref<SceneObject>& prop : props) {
        // Both copies are made before `AddDouble` changes the prop's materials and deactivates it,
        // so the one left alone keeps the original look.
        SceneObject& second = prop->Copy();
        prop->Copy();
        AddDouble(*prop, /*isReversed=*/true);
        AddDouble(second, /*isReversed=*/false);
    }
}

void PropBlur::AddDouble(SceneObject& object, bool isReversed) {
    const Ref<Drawable> renderer = object.GetInChildren<Drawable>();
    std::vector<MaterialPtr> materials;
    for (const MaterialPtr& original : renderer->SharedMaterials()) {
        // Each original material gets its own clone, in the same order, because displacement is
        // set separately for each double.
        const MaterialPtr& blur = materials.emplace_back(_config->blurMaterial->Clone());
        for (const auto color : {shader::kBaseColor, shader::kSColor, shader::kHColor})
            blur->SetColor(color, original->GetColor(color));
        blur->SetTexture(shader::kBaseMap, original->GetTexture(shader::kBaseMap));
        if (isReversed) blur->SetInt(shader::kIsReversed, 1);
        propBlurMaterials.push_back(blur);
        environmentsByMaterials[blur] = object;
    }
    renderer->SetSharedMaterials(materials);
    object.SetActive(false);
}

void PropBlur::InitilaizeMaterials() {
    for (const MaterialPtr& material : propBlurMaterials) {
        material->SetFloat(shader::kBlurSize, _config->blurSize);
        material->SetFloat(shader::kBlurLerp, _config->blurLerp);
        material->SetFloat(shader::kBlurIntensity, _config->blurIntensity);
    }
}

void PropBlur::Update(float velocityNormalized, Vec3 cameraPosition) {
    const float speedGain = Clamp01(_config->blurGainForNormalizedVelocity.Evaluate(velocityNormalized));
    // The noise scales around 1: a noise of 0.5 with a multiplier of 0.2 gives a factor of 1.1.
    const float flicker = PerlinNoise(0, static_cast<float>(Time::Now())) * _config->perlinNoiseMultiplier + 1;

    for (const auto& [material, prop] : environmentsByMaterials) {
        const Vec3 fromCamera = prop->Position() - cameraPosition;
        const float amount = GetBlurAmountPerProp(speedGain, glm::length(fromCamera));
        prop->SetActive(amount > 0);
        if (amount <= 0) continue;
        material->SetFloat(shader::kDisplacementSize, amount * flicker);
        material->SetVector(shader::kDisplacementDirection, Vec4(Normalized(fromCamera), 0));
    }
}

float PropBlur::GetBlurAmountPerProp(float speedGain, float distanceFromCamera) const {
    // With limits of 200 and 500, a prop 350 away is looked up at 0.5 on the distance curve.
    const float distance =
        InverseLerp(_config->blurCameraDistanceMin, _config->blurCameraDistanceMax, distanceFromCamera);
    return speedGain * _config->blurGainForDistanceFromCamera.Evaluate(distance);
}

}  // namespace race
