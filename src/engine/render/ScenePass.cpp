/*
 * Draws a camera's view from a list of items that is collected anew for it. Each item sets its own
 * blending, culling, textures and shader values, so none relies on the one before. Draw calls go
 * through `DrawTriangles`, which counts them, and meshes and textures come from a cache that
 * uploads them when they are first asked for. `BeginFrame` belongs before the first camera of a
 * frame, as the counts add up over all cameras.
 */
#include "engine/render/ScenePass.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"

namespace engine {
namespace {

void Enable(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

// The shaders' colours are already multiplied by their alpha.
void SetBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Opaque);
    // Transparent surfaces write no depth, so they don't hide what is drawn after them.
    glDepthMask(mode == BlendMode::Opaque);
    // With alpha blending, a colour of 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.8 * 0.5 = 0.7;
    // additive gives 1.1.
    glBlendFunc(GL_ONE, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// A negative determinant means that the transform mirrors the mesh, which reverses its winding. A
// scale of (-1, 1, 1) gives -1, so the front faces are then the counterclockwise ones.
void SetFaces(const Material& material, const Mat4& transform) {
    Enable(GL_CULL_FACE, !material.Settings().isDoubleSided);
    const bool isMirrored = glm::determinant(glm::mat3(transform)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void SetDepthTest() {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so a surface drawn again in the same place still shows.
    glDepthFunc(GL_LEQUAL);
}

/// One triangle before the default view, since a driver may skip a draw that covers no pixel.
Mesh Speck() {
    return {{{.position = {0, 0, 0.5f}}, {.position = {0, 0.1f, 0.5f}}, {.position = {0.1f, 0, 0.5f}}}, {0, 1, 2}};
}

}  // namespace

ScenePass::ScenePass() {
    // A shader's place in `_surfaces` is its variant's number, by which `DrawItems` picks it.
    for (std::size_t variant = 0; variant < SurfaceShader::kVariants; ++variant) _surfaces.emplace_back(variant);
}

void ScenePass::BeginFrame() {
    _assets.Sweep();
    _statistics = {};
}

void ScenePass::Draw(const View& view, bool isOverlay) {
    const RenderSettings& settings = RenderSettings::Current();
    // Holding the shared pointer keeps these settings alive for the whole draw, even if others
    // become active.
    const RenderPipelinePtr pipeline = RenderPipeline::Active();
    Atmosphere atmosphere(settings, *pipeline);
    if (isOverlay) atmosphere.fog = {};

    _list.Collect(view, *pipeline);
    // Items without a mesh take their triangles from this one buffer. It is refilled for each
    // view, so the upload must come before any item is drawn.
    if (const Mesh& effects = _list.Effects(); !effects.indices.empty())
        _effects->Upload(effects.vertices, effects.indices);
    for (const SurfaceShader& surface : _surfaces) surface.SetView(view, atmosphere);

    SetDepthTest();
    DrawItems(_list.Opaque());
    // The sky has to be in place before the transparent items, which blend with what is behind
    // them.
    if (!isOverlay && settings.skybox) DrawSky(*settings.skybox, view, atmosphere);
    DrawItems(_list.Transparent());
    // Culling would otherwise carry over from the last item into the canvases, which are drawn
    // next.
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawItems(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        SetBlend(material.Blend());
        SetFaces(material, *item.transform);
        BindTextures(material);
        _surfaces[SurfaceShader::VariantFor(material)].SetDraw(item);
        DrawTriangles(item.mesh ? _assets.Get(*item.mesh) : *_effects, item.firstIndex, item.indexCount);
    }
}

void ScenePass::DrawSky(const Material& material, const View& view, const Atmosphere& atmosphere) {
    const Sky* sky = material.GetSky();
    if (!sky) return;
    SetBlend(BlendMode::Opaque);
    // `SetBlend` has just turned depth writes on for the opaque mode, so this has to follow it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _sky.Use();
    atmosphere.Apply(_sky);
    _sky.Set("uDirectionToClip",
             view.offsetProjection * glm::mat4_cast(Euler(0, material.GetFloat(shader::kRotation), 0)));
    DrawTriangles(_assets.Get(sky->mesh), 0, sky->mesh->indices.size());
}

void ScenePass::BindTextures(const Material& material) {
    // An upload disturbs the base map's unit, so that one is bound last.
    if (const SpritePtr& map = material.GetTexture(shader::kEmissionMap))
        _assets.Get(map).Bind(SurfaceShader::kEmissionMapUnit);
    if (const SpritePtr& map = material.GetTexture(shader::kBaseMap))
        _assets.Get(map).Bind(SurfaceShader::kBaseMapUnit);
}

void ScenePass::DrawTriangles(const gl::Geometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
    geometry.Draw(firstIndex, indexCount);
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(indexCount / 3);
}

// Makes one small item for each pair of shader variant and blend mode and sends them through
// `DrawItems`, so that the driver meets the same state as in a real frame. The sky's shader gets
// its turn at the end.
void ScenePass::CompileShaders() {
    const View view;
    const Atmosphere atmosphere({}, {});
    const MeshPtr speck = std::make_shared<const Mesh>(Speck());
    const SpritePtr map = Sprite::FromSvg("warm-up", [] { return R"(<svg width="4" height="4"></svg>)"; });

    std::vector<MaterialPtr> materials;
    std::vector<DrawItem> items;
    for (std::size_t variant = 0; variant < SurfaceShader::kVariants; ++variant) {
        _surfaces[variant].SetView(view, atmosphere);
        for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
            // The maps follow the variant's bits, because `DrawItems` works out the variant from
            // the material again.
            materials.push_back(
                Material::Create({.texture = variant & SurfaceShader::kBaseMapBit ? map : nullptr,
                                  .emissionMap = variant & SurfaceShader::kEmissionMapBit ? map : nullptr,
                                  .blend = blend}));
            // The item holds plain pointers; `speck` and `materials` keep their targets alive
            // until the draws are done.
            items.push_back({&speck, 0, speck->indices.size(), materials.back().get()});
        }
    }
    SetDepthTest();
    DrawItems(items);
    DrawSky(*Material::CreateSky(std::make_shared<const Sky>(Sky{{}, speck})), view, atmosphere);
}

void ScenePass::Upload(const Material& material) {
    // Binding fetches the maps from the cache, which is what uploads them.
    BindTextures(material);
    if (const Sky* sky = material.GetSky()) Upload(sky->mesh);
}

DrawStatistics ScenePass::Statistics() const {
    // The first two numbers run since `BeginFrame`; the other two are what the cache holds now.
    return {_statistics.drawCalls, _statistics.triangles, _assets.MeshCount(), _assets.TextureCount()};
}

}  // namespace engine
