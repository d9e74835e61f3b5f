#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material;
struct Sky;

using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode { Opaque, Alpha, Additive };

enum class Shading {
    Lit,
    Unlit,
    /// A lit, see-through double of a prop, smeared by the blur properties.
    Blur,
};

struct MaterialSettings {
    std::string name;
    Color color;  ///< "_BaseColor"
    /// "_BaseMap". Textures repeat, and uv (0, 0) is a picture's bottom left.
    SpritePtr texture;
    SpritePtr emissionMap;  ///< "_EmissionMap"
    BlendMode blend = BlendMode::Opaque;
    Shading shading = Shading::Lit;
    /// For what lies flat on another surface, and is drawn over it with no gap needed. A higher level covers a lower:
    /// 1 for road markings and stickers, 2 for pads, 3 for shadows and glows.
    int decal = 0;
    bool isDoubleSided = false;
    bool isFogged = true;
};

/// How a surface is drawn. A change shows on everything that shares the material.
class Material {
public:
    static MaterialPtr Create(MaterialSettings settings = {});
    /// The material of a sky; see `MakeSky`.
    static MaterialPtr CreateSky(std::shared_ptr<const Sky> sky);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    /// As it was made.
    const MaterialSettings& Settings() const { return _settings; }
    const std::string& Name() const { return _settings.name; }
    /// Null unless this is a sky.
    const Sky* GetSky() const { return _sky.get(); }

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vec4 GetVector(ShaderProperty property) const { return _values[property.Index()]; }
    Color GetColor(ShaderProperty property) const;
    const SpritePtr& GetTexture(ShaderProperty property) const;

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(ShaderProperty property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(ShaderProperty property, Vec4 value) { _values[property.Index()] = value; }
    void SetColor(ShaderProperty property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
    void SetTexture(ShaderProperty property, SpritePtr texture);

    /// What "_Alpha" and the blur properties leave of the surface, 0..1.
    float Opacity() const;
    /// The blending that the present values need.
    BlendMode Blend() const;

private:
    static std::size_t TextureSlot(ShaderProperty property);

    MaterialSettings _settings;
    std::array<Vec4, ShaderProperty::kNames.size()> _values;
    std::array<SpritePtr, 2> _textures;
    std::shared_ptr<const Sky> _sky;
};

}  // namespace engine
