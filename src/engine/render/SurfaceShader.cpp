/*
 * Passes what a material, a view and the atmosphere hold to one compiled variant of the surface
 * shader. `VariantFor` picks the variant from the maps a material has, and the constructor
 * compiles it and ties its samplers to fixed texture units. `SetView` sends what a whole view
 * shares, and `SetDraw` then packs the values of one object into a single array. Uniforms stay in
 * their program, so each variant needs its own `SetView` before its draws.
 */
#include "engine/render/SurfaceShader.h"

namespace engine {
namespace {

using namespace shader;

/// Each decal level is drawn this share of its distance nearer.
constexpr float kDecalPull = 0.0015f;

/// `uDraw` in surface.vert.
struct DrawUniforms {
    // The struct is sent as raw vectors, so the order here must match the shader's. Each `Vec3` is
    // followed by a float that fills its fourth component.
    Mat4 model;
    glm::mat3x4 normalMatrix;
    Vec4 baseColor;
    Vec3 litTint;
    float opacity;
    Vec3 shadeTint;
    float unlit;
    Vec4 flash;
    Vec4 baseMapST;
    Vec4 emissionMapST;
    Vec3 smear;
    float smearAnchor;
    float depthScale;
    float fogWeight;
    float fogBrightness;
    // Completes the vector that starts at `depthScale`, so that `center` begins a new one.
    float padding;
    Vec4 center;
};

// Four vectors for the model, three for the normals and nine for the rest. A gap or an extra field
// would shift what the shader reads.
static_assert(sizeof(DrawUniforms) == 16 * sizeof(Vec4));

std::string Defines(std::size_t variant) {
    return std::string(variant & SurfaceShader::kBaseMapBit ? "#define BASE_MAP\n" : "") +
           (variant & SurfaceShader::kEmissionMapBit ? "#define EMISSION_MAP\n" : "");
}

/// The inverse transpose but for a positive factor, so it also exists for a flattened object.
glm::mat3x4 NormalMatrix(const Mat4& transform) {
    // Cross products need no division by the determinant. Flattened along z, with axes (2,0,0),
    // (0,1,0) and zero, the last column is still (0,0,2), so normals along z survive.
    const Vec3 x = transform[0];
    const Vec3 y = transform[1];
    const Vec3 z = transform[2];
    // A mirroring transform has a negative determinant, which would turn the normals inside out.
    const float side = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
    return glm::mat3x4(glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * side);
}

/// An offset that grows with time would lose its precision on the GPU.
Vec4 WithSmallOffset(Vec4 tilingAndOffset) {
    // An offset of 37.25 becomes 0.25, the same place in a texture that repeats.
    return {tilingAndOffset.x, tilingAndOffset.y, Repeat(tilingAndOffset.z, 1), Repeat(tilingAndOffset.w, 1)};
}

Vec3 Smear(const Material& material) {
    if (material.Settings().shading != Shading::Blur) return {};
    const float length = material.GetFloat(kDisplacementSize) * material.GetFloat(kBlurSize);
    return Vec3(material.GetVector(kDisplacementDirection)) * (material.GetFloat(kIsReversed) != 0 ? -length : length);
}

}  // namespace

std::size_t SurfaceShader::VariantFor(const Material& material) {
    // The result is 0 to 3, one for each of the `kVariants`.
    return (material.GetTexture(kBaseMap) ? kBaseMapBit : 0) |
           (material.GetTexture(kEmissionMap) ? kEmissionMapBit : 0);
}

SurfaceShader::SurfaceShader(std::size_t variant)
    : _program("surface", Defines(variant)),
      _hasMaps(variant != 0),
      _draw(_program.Location("uDraw")),
      _emissionColor(_program.Location("uEmissionColor")),
      _mapFlash(_program.Location("uMapFlash")) {
    // Setting a uniform needs the program in use. The units never change, so once is enough.
    _program.Use();
    _program.Set("uBaseMap", kBaseMapUnit);
    _program.Set("uEmissionMap", kEmissionMapUnit);
}

void SurfaceShader::SetView(const View& view, const Atmosphere& atmosphere) const {
    _program.Use();
    atmosphere.Apply(_program);
    // This matrix takes offsets from the eye, so it belongs with the `uEye` of the same view.
    _program.Set("uViewProjection", view.offsetProjection);
    _program.Set("uEye", view.position);
    _program.Set("uTowardsSun", Normalized(atmosphere.lighting.towardsSun));
    _program.Set("uSun", Rgb(atmosphere.lighting.sun));
    _program.Set("uShade", Rgb(atmosphere.lighting.shade));
    _program.Set("uFog", atmosphere.fog);
}

void SurfaceShader::SetDraw(const DrawItem& item) const {
    const Material& material = *item.material;
    const MaterialSettings& settings = material.Settings();
    // Switches travel as 0 or 1 to fit the float array. A decal level of 2 gives a `depthScale` of
    // 0.997.
    const DrawUniforms uniforms{
        .model = *item.transform,
        .normalMatrix = NormalMatrix(*item.transform),
        .baseColor = material.GetVector(kBaseColor),
        .litTint = material.GetVector(kHColor),
        .opacity = material.Opacity(),
        .shadeTint = material.GetVector(kSColor),
        .unlit = settings.shading == Shading::Unlit ? 1.0f : 0.0f,
        .flash = {Vec3(material.GetVector(kShape2Color)), Clamp01(material.GetFloat(kShape2ColorWeight))},
        .baseMapST = WithSmallOffset(material.GetVector(kBaseMapST)),
        .emissionMapST = WithSmallOffset(material.GetVector(kEmissionMapST)),
        .smear = Smear(material),
        .smearAnchor = Clamp01(material.GetFloat(kBlurLerp)),
        .depthScale = 1 - kDecalPull * static_cast<float>(settings.decal),
        .fogWeight = settings.isFogged ? 1.0f : 0.0f,
        // Added light fades to nothing in fog, rather than to the fog's colour.
        .fogBrightness = settings.blend == BlendMode::Additive ? 0.0f : 1.0f,
        .center = {item.center, 1},
    };
    _program.Use();
    // The count is in vectors, not floats: 16 for the whole struct.
    glUniform4fv(_draw, sizeof(uniforms) / sizeof(Vec4), reinterpret_cast<const float*>(&uniforms));
    if (!_hasMaps) return;

    const Vec4 emission = material.GetVector(kEmissionColor);
    // The colour is multiplied by its weight, which also becomes the fourth component. With (1,
    // 0.5, 0, 0.5) and an opacity of 0.5, the weight is 0.25 and the result (0.25, 0.125, 0,
    // 0.25).
    const Vec4 weighted = Vec4(Vec3(emission), 1) * (emission.a * uniforms.opacity);
    glUniform4fv(_emissionColor, 1, &weighted.x);
    glUniform4fv(_mapFlash, 1, &uniforms.flash.x);
}

}  // namespace engine
