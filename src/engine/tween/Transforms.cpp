/*
 * Builds the tweens that move, turn and scale a scene object. The public functions pick a getter
 * and setter pair, world or local, and pass it to a shared helper. Plain vectors and single axes
 * go through To, which blends the value itself, while rotations and jumps go through Drawn, whose
 * show function gets both ends and the progress and works out the pose. The object is also the
 * owner, so its end stops the tween before the getter or setter is called again.
 */
#include "engine/tween/Node.h"

namespace engine::tween {
namespace {

using GetVector = Vec3 (SceneObject::*)() const;
using SetVector = void (SceneObject::*)(Vec3);
using GetRotation = Quat (SceneObject::*)() const;
using SetRotation = void (SceneObject::*)(Quat);

Tween Vector(Subject object, GetVector get, SetVector set, Vec3 target, float duration) {
    return To(
        object, [=] { return std::invoke(get, *object); }, [=](Vec3 v) { std::invoke(set, *object, v); }, target,
        duration);
}

Tween OneAxis(Subject object, GetVector get, SetVector set, Axis axis, float target, float duration) {
    const auto index = static_cast<int>(axis);
    // The whole vector is read afresh at each step and one part replaced, so tweens on different
    // axes can overlap: a move along X leaves what another has just set in Y.
    const auto setAxis = [=](float value) {
        Vec3 whole = std::invoke(get, *object);
        whole[index] = value;
        std::invoke(set, *object, whole);
    };
    return To(
        object, [=] { return std::invoke(get, *object)[index]; }, setAxis, target, duration);
}

// For values that can't be blended channel by channel; the player holds the node, so the handle
// may be dropped.
Tween Drawn(Subject object, float duration, ValueNode::Get get, Channels end, ValueNode::Show show) {
    return Player::Play(std::make_shared<ValueNode>(object, duration, std::move(get), std::move(show), end.value));
}

Tween Rotation(Subject object, GetRotation get, SetRotation set, Vec3 degrees, float duration) {
    const auto getAngles = [=] { return EulerAngles(std::invoke(get, *object)); };
    return Drawn(object, duration, getAngles, degrees, [=](Vec4 start, Vec4 end, float t) {
        // Each axis turns by its signed shortest difference: from 350 to 10 degrees is a turn of
        // 20, which passes 360 halfway, not one of -340.
        const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
        std::invoke(set, *object, Euler(Vec3(start) + turn * t));
    });
}

}  // namespace

Tween Move(Subject object, Vec3 position, float duration) {
    return Vector(object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween Move(Subject object, Axis axis, float position, float duration) {
    return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, position, duration);
}

Tween LocalMove(Subject object, Vec3 position, float duration) {
    return Vector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Tween LocalMove(Subject object, Axis axis, float position, float duration) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, position, duration);
}

Tween Jump(Subject object, Vec3 position, float power, int jumps, float duration) {
    const auto show = [=](Vec4 start, Vec4 end, float t) {
        // The fraction of the present hop. With 3 jumps, t = 0.5 gives 1.5 and so 0.5, the top of
        // the second hop; a count below 1 makes one hop.
        const float hop = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        // The parabola 4h(1 - h) is 1 at h = 0.5 and 0 at both ends, so each hop peaks at `power`
        // above the straight path and the last lands on the target.
        object->SetPosition(Vec3(glm::mix(start, end, t)) + kUp * (4 * power * hop * (1 - hop)));
    };
    const auto get = [=] { return object->Position(); };
    // The progress drives the hops too, so any other curve also makes them uneven in length. A
    // later Ease on the handle replaces this one.
    return Drawn(object, duration, get, position, show).Ease(Ease::Linear);
}

Tween Scale(Subject object, float scale, float duration) {
    return Scale(object, Vec3(scale), duration);
}

Tween Scale(Subject object, Vec3 scale, float duration) {
    return Vector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Tween Scale(Subject object, Axis axis, float scale, float duration) {
    return OneAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, scale, duration);
}

Tween Rotate(Subject object, Vec3 degrees, float duration) {
    return Rotation(object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, duration);
}

Tween LocalRotate(Subject object, Vec3 degrees, float duration) {
    return Rotation(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, duration);
}

Tween RotateBy(Subject object, Vec3 degrees, float duration) {
    const auto getAngles = [=] { return EulerAngles(object->LocalRotation()); };
    return Drawn(object, duration, getAngles, degrees, [=](Vec4 start, Vec4 turn, float t) {
        // The angles are scaled before they become a rotation, which keeps whole turns: 720
        // degrees at t = 0.25 is a turn of 180. Multiplying on the right turns about the object's
        // own axes, and working from the stored start keeps rounding from piling up.
        object->SetLocalRotation(Euler(Vec3(start)) * Euler(Vec3(turn) * t));
    });
}

}  // namespace engine::tween
