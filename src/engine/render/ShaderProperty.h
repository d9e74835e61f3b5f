#pragma once

#include <array>
#include <string_view>

#include "engine/platform/Error.h"

namespace engine {

/// The id of one of a material's named values. A name converts to it; one that no shader reads throws.
class ShaderProperty {
public:
    static constexpr auto kNames = std::to_array<std::string_view>({
        "_BaseColor",              // multiplies the vertices, as far as their `tint` lets it
        "_HColor",                 // multiplies the sunlight
        "_SColor",                 // multiplies the shade
        "_BaseMap",                // multiplies the colour
        "_BaseMap_ST",             // its tiling (x, y) and offset (z, w)
        "_EmissionMap",            // is laid over the surface, unlit
        "_EmissionMap_ST",         // its tiling and offset
        "_EmissionColor",          // multiplies it
        "_Alpha",                  // below 1, even an opaque material shows what is behind it
        "_Shape2Color",            // a flat colour, white at first, for flashes
        "_Shape2ColorWeight",      // how far it replaces the surface, 0..1
        "_Rotation",               // a sky's yaw, in degrees
        "_DisplacementDirection",  // blur: the way that the double is smeared, in the world
        "_DisplacementSize",       // blur: its strength, about 0..1
        "_IsReversed",             // blur: 1 smears the opposite way
        "_BlurSize",               // blur: the length of the smear at full strength
        "_BlurLerp",               // blur: 0 moves the whole double, 1 stretches it from where it stands
        "_BlurIntensity",          // blur: its opacity at full strength
    });

    constexpr ShaderProperty(const char* name) : _index(Find(name)) {}

    constexpr std::size_t Index() const { return _index; }
    constexpr bool operator==(const ShaderProperty&) const = default;

private:
    static constexpr std::size_t Find(std::string_view name) {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == name) return i;
        throw Error("No shader has a property named \"{}\"", name);
    }

    std::size_t _index;
};

/// Every property, looked up once.
namespace shader {
inline constexpr ShaderProperty kBaseColor = "_BaseColor";
inline constexpr ShaderProperty kHColor = "_HColor";
inline constexpr ShaderProperty kSColor = "_SColor";
inline constexpr ShaderProperty kBaseMap = "_BaseMap";
inline constexpr ShaderProperty kBaseMapST = "_BaseMap_ST";
inline constexpr ShaderProperty kEmissionMap = "_EmissionMap";
inline constexpr ShaderProperty kEmissionMapST = "_EmissionMap_ST";
inline constexpr ShaderProperty kEmissionColor = "_EmissionColor";
inline constexpr ShaderProperty kAlpha = "_Alpha";
inline constexpr ShaderProperty kShape2Color = "_Shape2Color";
inline constexpr ShaderProperty kShape2ColorWeight = "_Shape2ColorWeight";
inline constexpr ShaderProperty kRotation = "_Rotation";
inline constexpr ShaderProperty kDisplacementDirection = "_DisplacementDirection";
inline constexpr ShaderProperty kDisplacementSize = "_DisplacementSize";
inline constexpr ShaderProperty kIsReversed = "_IsReversed";
inline constexpr ShaderProperty kBlurSize = "_BlurSize";
inline constexpr ShaderProperty kBlurLerp = "_BlurLerp";
inline constexpr ShaderProperty kBlurIntensity = "_BlurIntensity";
}  // namespace shader

}  // namespace engine
