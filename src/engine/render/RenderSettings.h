#pragma once

#include <optional>

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace engine {

/// The air and the light of the current scene. A scene load resets them before it builds the new scene.
struct RenderSettings {
    static RenderSettings& Current();

    /// Linear, by depth. What is wholly beyond its end is not drawn, unless its material is not fogged.
    bool fog = false;
    Color fogColor = Color::Hex(0xe2f3ff);
    float fogStartDistance = 60;
    float fogEndDistance = 300;

    /// From `MakeSky`. With none, the camera's background colour shows.
    MaterialPtr skybox;
    /// Takes the place of the sky's own lighting.
    std::optional<Lighting> lighting;

    Lighting EffectiveLighting() const;
};

}  // namespace engine
