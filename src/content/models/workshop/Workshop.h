#pragma once

#include "content/Prelude.h"
#include "engine/render/Lighting.h"

namespace content {

/// The inside of the workshop. The car stands at the origin, and the long side towards +x leaves room for a camera.
inline constexpr Vec3 kWorkshopMin{-6.5f, 0, -8};
inline constexpr Vec3 kWorkshopMax{10.5f, 6.5f, 8};
inline constexpr Vec2 kWorkshopDoorSize{6, 4};

/// Flatters a car seen from +x or from behind.
inline constexpr Lighting kWorkshopLighting{
    .towardsSun = {0.5f, 0.8f, -0.33f}, .sun = {1.1f, 1.06f, 1.0f}, .shade = {0.62f, 0.66f, 0.86f}};

/// The doors are closed at a local z of 0 and fully open from 0.0316.
struct Workshop {
    Ref<SceneObject> entryDoor;  ///< Behind the car, at -z.
    Ref<SceneObject> exitDoor;   ///< Ahead of it.
};

/// Builds the garage's workshop inside `parent`, with its floor at y = 0.
Workshop BuildWorkshop(SceneObject& parent);

}  // namespace content
