/*
 * Turns the cameras into one frame: it clears the framebuffer, has the scene pass and then the
 * world canvases draw for one camera after another, and ends with the screen canvases. The first
 * camera gives the background colour. Those after it clear depth but not colour, so they land on
 * top of what is there.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/draw/CanvasRenderer.h"

namespace engine {
namespace {

// `glClear` obeys the scissor test and the write masks, and transparent items leave depth writes
// off, so these are reset first.
void Clear(GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glClear(buffers);
}

void StartFrame(glm::ivec2 frameSize, Color background) {
    glViewport(0, 0, frameSize.x, frameSize.y);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SetViewport(Rect onScreen, glm::ivec2 frameSize) {
    const Vec2 scale = Vec2(frameSize) / Vec2(kScreenWidth, kScreenHeight);
    const glm::ivec2 min = glm::round(onScreen.min * scale);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(onScreen.Max() * scale)) - min, 0);
    glViewport(min.x, min.y, size.x, size.y);
}

}  // namespace

struct Renderer::Passes {
    ScenePass scene;
    ui::CanvasRenderer canvases;
    bool areShadersCompiled = false;
};

Renderer::Renderer(Display& display) : _display(display), _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::WarmUp() {
    ScenePass& scene = _passes->scene;
    StartFrame(_display.BeginFrame(), kBlack);
    _passes->canvases.WarmUp();
    // The shaders are compiled on the first call alone, while the uploads below run on every call,
    // since the scene may be another one.
    if (!std::exchange(_passes->areShadersCompiled, true)) {
        scene.CompileShaders();
        // Waits for the driver, so that the cost is paid here and not in a later frame.
        glFinish();
    }
    for (const auto& drawable : Scenes::FindAll<Drawable>(Search::IncludeInactive)) {
        for (const MaterialPtr& material : drawable->SharedMaterials()) scene.Upload(*material);
        if (const auto renderer = drawable.As<MeshRenderer>(); renderer && renderer->GetMesh())
            scene.Upload(renderer->GetMesh());
    }
    if (const MaterialPtr& sky = RenderSettings::Current().skybox) scene.Upload(*sky);
}

void Renderer::Draw() {
    const glm::ivec2 frameSize = _display.BeginFrame();
    const std::vector<Ref<Camera>> cameras = Camera::Rendering();
    StartFrame(frameSize, cameras.empty() ? kBlack : cameras.front()->backgroundColor);
    _passes->scene.BeginFrame();

    for (const Ref<Camera>& camera : cameras) {
        const bool isOverlay = camera != cameras.front();
        if (isOverlay) Clear(GL_DEPTH_BUFFER_BIT);
        SetViewport(camera->viewport, frameSize);
        const View view = camera->GetView();
        _passes->scene.Draw(view, isOverlay);
        _passes->canvases.DrawWorld(view);
    }
    // The last camera may have narrowed the viewport, and the screen canvases need the whole
    // frame.
    glViewport(0, 0, frameSize.x, frameSize.y);
    _passes->canvases.DrawScreen();
}

Bitmap Renderer::Capture() {
    Draw();
    return _display.ReadPixels();
}

DrawStatistics Renderer::Statistics() const {
    return _passes->scene.Statistics();
}

}  // namespace engine
