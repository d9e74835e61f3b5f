#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

// Tweens play as soon as they are made, on scaled game time, out-quad unless told otherwise. Each reads its start
// value when it begins to play and ends with its owner, which is the thing that it changes unless one is given.
namespace engine::tween {

class Node;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// The four channels that every kind of value is tweened in.
struct Channels {
    Channels(Vec4 v) : value(v) {}
    Channels(float v) : value(v) {}
    Channels(Vec2 v) : value(v, 0, 0) {}
    Channels(Vec3 v) : value(v, 0) {}
    Channels(Color c) : value(c.r, c.g, c.b, c.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {value.x, value.y, value.z, value.w};
        } else {
            return T(value);
        }
    }

    Vec4 value;
};

/// A handle to a tween or a sequence. Dropping it doesn't stop the tween, and an empty or ended one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Node> node) : _node(std::move(node)) {}

    Tween Id(std::string id) const;
    Tween Id(int id) const;
    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Jumps to the target now, and plays from there back to the present value.
    Tween From() const;
    /// Jumps to `start` now, and plays from there to the target.
    Tween From(Channels start) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    void Kill() const;

protected:
    friend class Sequence;

    std::shared_ptr<Node> _node;
};

/// Tweens, waits and callbacks on one time line. A tween that is added stops playing by itself and loses its id.
class Sequence : public Tween {
public:
    /// With `nullptr` for an owner it is class-wide, and carries on across scene loads.
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Beside the step that was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> callback) const;

    Sequence Id(std::string id) const { return Tween::Id(std::move(id)), *this; }
    Sequence Loops(int count, Loop loop = Loop::Restart) const { return Tween::Loops(count, loop), *this; }
};

/// Calls back after that much game time.
Tween After(Owner owner, float seconds, std::function<void()> callback);

bool IsPlaying(const std::string& id);
void Kill(const std::string& id);
void Kill(int id);
/// Kills the tweens and sequences that `owner` owns.
void KillOwnedBy(Owner owner);
void KillAll();
/// How many are playing.
int Count();

// Values

Tween ToChannels(Owner owner, std::function<Channels()> get, std::function<void(Channels)> set, Channels target,
                 float duration);

/// Any float, vector or colour that can be read and written.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner owner, Get get, Set set, std::type_identity_t<T> target, float duration) {
    return ToChannels(
        owner, std::move(get), [set = std::move(set)](Channels value) { set(value.As<T>()); }, target, duration);
}

/// Hands `set` each value on the way from one number to another.
Tween Value(Owner owner, double from, double to, float duration, std::function<void(double)> set);

/// A property of a component, through its getter and setter.
template <class Target, class Getter, class Setter, class T>
Tween Property(Ref<Target> target, Getter get, Setter set, T value, float duration) {
    return To(
        target, [=] { return std::invoke(get, *target); }, [=](T v) { std::invoke(set, *target, v); }, value, duration);
}

template <class Graphic>
Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

template <class GraphicOrGroup>
Tween Fade(Ref<GraphicOrGroup> target, float alpha, float duration) {
    return Property(target, &GraphicOrGroup::Alpha, &GraphicOrGroup::SetAlpha, alpha, duration);
}

template <class Image>
Tween Fill(Ref<Image> image, float amount, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

template <class RectTransform>
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

// Transforms

/// The object that a transform tween changes: a scene object or any of its components, by reference or by `Ref`.
class Subject {
public:
    Subject(SceneObject& object) : _object(object) {}
    Subject(const Component& component) : _object(component.Object()) {}
    template <class T>
    Subject(const Ref<T>& ref) : Subject(*ref) {}

    SceneObject& operator*() const { return *_object; }
    SceneObject* operator->() const { return &*_object; }
    operator Owner() const { return _object; }

private:
    Ref<SceneObject> _object;
};

enum class Axis { X, Y, Z };

Tween Move(Subject object, Vec3 position, float duration);
Tween Move(Subject object, Axis axis, float position, float duration);
Tween LocalMove(Subject object, Vec3 position, float duration);
Tween LocalMove(Subject object, Axis axis, float position, float duration);
/// A move that also hops `power` high, `jumps` times. Linear unless told otherwise.
Tween Jump(Subject object, Vec3 position, float power, int jumps, float duration);

Tween Scale(Subject object, float scale, float duration);
Tween Scale(Subject object, Vec3 scale, float duration);
Tween Scale(Subject object, Axis axis, float scale, float duration);

/// To these Euler angles, the shorter way round.
Tween Rotate(Subject object, Vec3 degrees, float duration);
Tween LocalRotate(Subject object, Vec3 degrees, float duration);
/// Adds these angles about the object's own axes, whole turns too.
Tween RotateBy(Subject object, Vec3 degrees, float duration);

// Wobbles swing about the rest value and end there, also when they overlap or are killed. `vibrato` is in swings a
// second, and `elasticity` (0..1) is how far a punch swings back past the rest value.

Tween PunchScale(Subject object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Subject object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Subject object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Fades out. `randomness` is how many degrees a swing may stray from the opposite of the last.
Tween ShakeScale(Subject object, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
