/*
 * Holds a surface's look as shader values indexed by property, plus two texture slots, and works
 * out from them how it must be blended. `Create` fills in the starting values. The setters change
 * those values and not the settings, so `Settings` still tells how the material was made.
 */
#include "engine/render/Material.h"

namespace engine {

using namespace shader;

MaterialPtr Material::Create(MaterialSettings settings) {
    auto material = std::make_shared<Material>();
    material->SetColor(kBaseColor, settings.color);
    material->SetTexture(kBaseMap, settings.texture);
    material->SetTexture(kEmissionMap, settings.emissionMap);
    for (const auto property : {kHColor, kSColor, kEmissionColor, kShape2Color}) material->SetColor(property, kWhite);
    for (const auto property : {kBaseMapST, kEmissionMapST}) material->SetVector(property, {1, 1, 0, 0});
    for (const auto property : {kAlpha, kBlurSize, kBlurLerp}) material->SetFloat(property, 1);
    material->SetFloat(kBlurIntensity, 0.3f);
    // Moved last, since the lines above still read `settings`.
    material->_settings = std::move(settings);
    return material;
}

MaterialPtr Material::CreateSky(std::shared_ptr<const Sky> sky) {
    MaterialPtr material = Create({.name = "Sky"});
    material->_sky = std::move(sky);
    return material;
}

Color Material::GetColor(ShaderProperty property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

const SpritePtr& Material::GetTexture(ShaderProperty property) const {
    return _textures[TextureSlot(property)];
}

void Material::SetTexture(ShaderProperty property, SpritePtr texture) {
    _textures[TextureSlot(property)] = std::move(texture);
}

// Any other property throws, through `GetTexture` and `SetTexture` too. A new slot also needs a
// larger `_textures`.
std::size_t Material::TextureSlot(ShaderProperty property) {
    if (property == kBaseMap) return 0;
    if (property == kEmissionMap) return 1;
    throw Error("{} is not a texture", ShaderProperty::kNames[property.Index()]);
}

float Material::Opacity() const {
    const float alpha = Clamp01(GetFloat(kAlpha));
    if (_settings.shading != Shading::Blur) return alpha;
    // The factors multiply: alpha 1, intensity 0.3 and displacement 0.5 leave 0.15.
    return alpha * Clamp01(GetFloat(kBlurIntensity)) * Clamp01(GetFloat(kDisplacementSize));
}

// An opaque material is blended as `Alpha` while its opacity is below 1, and is opaque again at 1.
// The other modes stay as they were set.
BlendMode Material::Blend() const {
    return _settings.blend == BlendMode::Opaque && Opacity() < 1 ? BlendMode::Alpha : _settings.blend;
}

}  // namespace engine
