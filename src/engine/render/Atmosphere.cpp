/*
 * Works out a scene's light, sky colours, fog and grade from its settings, then hands the colours
 * and grade to a shader program.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Program.h"

namespace engine {
namespace {

// Keeps the divisor positive when the fog ends where it starts, or before.
constexpr float kThinnestFog = 0.01f;

}  // namespace

Atmosphere::Atmosphere(const RenderSettings& settings, const RenderPipeline& pipeline)
    : lighting(settings.EffectiveLighting()), horizon(settings.fogColor), middle(horizon), zenith(horizon) {
    if (const Sky* sky = settings.skybox ? settings.skybox->GetSky() : nullptr) {
        // With fog on, the horizon keeps the fog's colour, so that distant things fade into the
        // sky behind them.
        if (!settings.fog) horizon = sky->style.horizon;
        middle = sky->style.middle;
        zenith = sky->style.zenith;
    }
    if (settings.fog) {
        const float thickness = std::max(settings.fogEndDistance - settings.fogStartDistance, kThinnestFog);
        // Fog from 10 to 60 gives (0.02, -0.2), which is 0 at depth 10 and 1 at depth 60.
        fog = Vec2(1, -settings.fogStartDistance) / thickness;
    }
    if (pipeline.postProcessing) grade = *pipeline.postProcessing;
}

void Atmosphere::Apply(const gl::Program& program) const {
    program.Set("uHorizon", Rgb(horizon));
    program.Set("uMiddle", Rgb(middle));
    program.Set("uZenith", Rgb(zenith));
    program.Set("uGrade", Vec2(grade.saturation, grade.exposure));
}

}  // namespace engine
