#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's forward direction.
class Camera final : public Component {
public:
    /// The scene's first enabled camera that is not an overlay; empty when there is none.
    static Ref<Camera> Main();
    /// The main camera, then those of its stack that are enabled.
    static std::vector<Ref<Camera>> Rendering();

    /// In degrees, from the bottom of the viewport to its top.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    /// The part of the screen that is drawn, in screen pixels. The rest shows `backgroundColor`, and costs nothing.
    Rect viewport{{0, 0}, {kScreenWidth, kScreenHeight}};
    /// Slides the picture with no change of perspective, in viewports: (0, 0.25) puts what is straight ahead three
    /// quarters of the way up.
    Vec2 lensShift;
    /// Seen where there is no sky.
    Color backgroundColor = Color::Hex(0x141a33);
    /// One bit for each `SceneObject::layer` that this camera draws.
    std::uint32_t cullingMask = ~0u;

    /// An overlay only draws from the main camera's `stack`: over the picture so far, with no sky and no fog.
    bool isOverlay = false;
    std::vector<Ref<Camera>> stack;

    /// x and y in screen pixels; z is the depth, which is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    View GetView() const;

private:
    /// What a sideways offset at a depth of 1 is multiplied by to give -1..1 across the viewport.
    Vec2 Magnification() const;
    Mat4 Projection() const;
};

}  // namespace engine
