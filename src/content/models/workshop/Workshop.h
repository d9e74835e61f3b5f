#pragma once

#include "content/Prelude.h"
#include "engine/render/Lighting.h"

namespace content {

/// The inside of the workshop, which fits between a street's barriers. The car stands at the origin; the room and its
/// doors reach further towards +x, so that a camera behind it and to its right can follow it in and out.
inline constexpr Vec3 kWorkshopMin{-4.9f, 0, -9.5f};
inline constexpr Vec3 kWorkshopMax{8.6f, 6.5f, 9.5f};
inline constexpr Rect kWorkshopDoorway{{-2, 0}, {9.5f, 4}};

/// Flatters a car seen from +x or from behind.
inline constexpr Lighting kWorkshopLighting{
    .towardsSun = {0.58f, 0.76f, -0.3f}, .sun = {1.1f, 1.06f, 1.0f}, .shade = {0.62f, 0.66f, 0.86f}};

/// The doors are closed at a local z of 0 and fully open from 0.0316.
struct Workshop {
    Ref<SceneObject> entryDoor;  ///< Behind the car, at -z.
    Ref<SceneObject> exitDoor;   ///< Ahead of it.
};

/// Builds the garage's workshop inside `parent`, with its floor at y = 0.
Workshop BuildWorkshop(SceneObject& parent);

}  // namespace content
