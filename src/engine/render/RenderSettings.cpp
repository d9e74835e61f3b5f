/*
 * Keeps the settings in a system of the current engine, which puts the defaults back when a scene
 * is unloaded.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Sky.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct SceneRenderSettings : System {
    SceneRenderSettings() { Scenes::OnUnloaded.Add(this, &SceneRenderSettings::Reset); }
    void Reset() { settings = {}; }

    RenderSettings settings;
};

}  // namespace

RenderSettings& RenderSettings::Current() {
    return Engine::Current().Get<SceneRenderSettings>().settings;
}

Lighting RenderSettings::EffectiveLighting() const {
    // A material in `skybox` that holds no sky counts as none, which leaves the default lighting.
    if (lighting) return *lighting;
    return skybox && skybox->GetSky() ? skybox->GetSky()->style.lighting : Lighting{};
}

}  // namespace engine
