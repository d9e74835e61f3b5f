#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/scene/Component.h"

namespace engine {

/// A point of view that the `CameraBrain` shows while it has the highest priority. With no targets it is simply where
/// its object is; with them it moves and turns its object.
class VirtualCamera final : public Component {
public:
    /// The axes that `followOffset` is measured along.
    enum class Binding { World, TargetHeading, Target };

    int priority = 10;
    float fieldOfView = 60;
    /// See `Camera::lensShift`.
    Vec2 lensShift;

    Ref<SceneObject> follow;
    Vec3 followOffset;
    Binding binding = Binding::TargetHeading;
    /// Seconds to make up nearly all of a lag; 0 is rigid.
    float followDamping = 0;

    Ref<SceneObject> lookAt;
    /// Along the target's own axes.
    Vec3 lookAtOffset;
    float lookAtDamping = 0;

    /// Moves towards the targets. The first call after enabling arrives at once.
    void Track(float seconds);
    CameraShot Shot() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Quat FollowAxes() const;
    Vec3 Subject() const;

    bool _hasArrived = false;
};

}  // namespace engine
