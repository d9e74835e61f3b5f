/*
 * Plays punches and shakes, in which a value swings around its rest and settles back. The entry
 * points supply a direction for each swing, `Wobble` fades these into a list of offsets, and a
 * `WobbleNode` walks that list as time is applied to it. Nodes don't write to the object
 * themselves: they hand their current offset to a `Swing`, which is shared by nodes of the same
 * object and aspect and writes the rest value plus the sum. So overlapping wobbles add up instead
 * of taking each other's offsets for the rest.
 */
#include <map>

#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Node.h"

namespace engine::tween {
namespace {

enum class Aspect { Position, Rotation, Scale };

/// One aspect of one object while it wobbles: its rest value, and what each wobble adds to that.
class Swing {
public:
    Swing(Subject object, Aspect aspect) : _object(object), _aspect(aspect), _rest(Read()), _written(_rest) {}

    // Replaces what this wobble added before, so it may be called every frame. On a scale of 1,
    // offsets of 0.2 and -0.05 write 1.15; once the first goes to zero, its entry is dropped and
    // 0.95 is written.
    void SetOffset(const Node* wobble, Vec3 offset) {
        // Whatever else has set the value meanwhile has chosen a new rest value.
        if (const Vec4 now = Read(); !IsAsWritten(now)) _rest = now;

        std::erase_if(_offsets, [&](const auto& each) { return each.first == wobble; });
        if (offset != Vec3{}) _offsets.emplace_back(wobble, offset);
        Vec3 sum;
        for (const auto& each : _offsets) sum += each.second;
        Write(sum);
        // Read back rather than computed, so that whatever the setter makes of the value isn't
        // taken for an outside change by the next call.
        _written = Read();
    }

private:
    /// But for rounding, such as a move to another parent leaves.
    bool IsAsWritten(Vec4 value) const {
        constexpr float kRounding = 1e-6f;
        // The tolerance grows with the value: about 0.0001 at a length of 100. At a length of zero
        // only an exact match passes.
        return glm::distance(value, _written) <= kRounding * glm::length(_written);
    }

    Vec4 Read() const {
        if (_aspect == Aspect::Position) return {_object->LocalPosition(), 0};
        if (_aspect == Aspect::Scale) return {_object->LocalScale(), 0};
        const Quat q = _object->LocalRotation();
        return {q.x, q.y, q.z, q.w};
    }

    void Write(Vec3 offset) const {
        switch (_aspect) {
            case Aspect::Position: return _object->SetLocalPosition(Vec3(_rest) + offset);
            case Aspect::Scale: return _object->SetLocalScale(Vec3(_rest) + offset);
            // The offset multiplies from the right, so it turns about the axes of the rest
            // rotation, not the parent's.
            case Aspect::Rotation: return _object->SetLocalRotation(Quat(_rest.w, Vec3(_rest)) * Euler(offset));
        }
    }

    // Members are initialised in this order and `Read()` uses the object and the aspect, so both
    // must stay ahead of `_rest`, and `_rest` ahead of `_written`.
    Subject _object;
    Aspect _aspect;
    Vec4 _rest;
    Vec4 _written;
    std::vector<std::pair<const Node*, Vec3>> _offsets;
};

/// Lets wobbles of the same aspect of the same object share a `Swing`.
class Swings : public System {
public:
    // The map holds weak pointers, so a swing lasts only as long as some node holds it. The first
    // wobble after that makes a new one, which reads the rest value afresh.
    std::shared_ptr<Swing> Of(Subject object, Aspect aspect) {
        std::erase_if(_swings, [](const auto& each) { return each.second.expired(); });
        std::weak_ptr<Swing>& known = _swings[{object->InstanceId(), aspect}];
        std::shared_ptr<Swing> swing = known.expired() ? std::make_shared<Swing>(object, aspect) : known.lock();
        known = swing;
        return swing;
    }

private:
    std::map<std::pair<std::uint64_t, Aspect>, std::weak_ptr<Swing>> _swings;
};

/// Swings through a list of offsets, slower and slower, and back to none.
class WobbleNode : public Node {
public:
    WobbleNode(Subject object, Aspect aspect, float seconds, std::vector<Vec3> offsets)
        : Node(object, seconds), _swing(Engine::Current().Get<Swings>().Of(object, aspect)), _path(std::move(offsets)) {
        // A zero at each end makes the path leave from rest and return to it: offsets a and b
        // become 0, a, b, 0, which is three legs.
        _path.insert(_path.begin(), Vec3{});
        _path.emplace_back();
    }

    // Ignores the given start value and runs the same path backwards, so that the swings grow and
    // quicken before the return to none.
    void PlayFrom(std::optional<Vec4>) override { _isReversed = true; }

private:
    void Apply(double time) override {
        // Without a duration the wobble is over at once, and both ends of the path are zero.
        const float t = duration > 0 ? Clamp01(static_cast<float>(time / duration)) : 1;
        // Leg n takes n shares of the time.
        const int legs = engine::Count(_path) - 1;
        // Three legs make 1 + 2 + 3 = 6 shares. A third of the way through, 2 shares have passed:
        // the first leg uses up 1, and the other is half of leg 2, which easing out turns into
        // 0.75 of its way. The loop stops at the last leg, so rounding can't push the index past
        // the path.
        float shares = (_isReversed ? 1 - t : t) * static_cast<float>(legs * (legs + 1)) / 2;
        int leg = 1;
        for (; leg < legs && shares > static_cast<float>(leg); ++leg) shares -= static_cast<float>(leg);
        const float progress = Eased(Ease::OutQuad, shares / static_cast<float>(leg));
        _swing->SetOffset(this, glm::mix(At(_path, leg - 1), At(_path, leg), progress));
    }

    void OnKilled() override {
        // Takes back only this node's offset, so other wobbles of the same value carry on
        // undisturbed.
        if (owner) _swing->SetOffset(this, {});
    }

    std::shared_ptr<Swing> _swing;
    std::vector<Vec3> _path;
    bool _isReversed = false;
};

/// `direction(i)` for each swing but the last, fading out.
template <class Direction>
Tween Wobble(Subject object, Aspect aspect, float duration, int vibrato, Direction direction) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings: four offsets at 1, 0.8, 0.6 and 0.4 of full
    // strength, then the return. The lower limit of 2 guarantees one offset, and the upper one
    // bounds the list.
    const int swings = std::clamp(Saturate(static_cast<float>(vibrato) * duration), 2, 1000);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i)
        offsets.push_back(direction(i) * (1 - static_cast<float>(i) / static_cast<float>(swings)));
    return Player::Play(std::make_shared<WobbleNode>(object, aspect, duration, std::move(offsets)));
}

// Even swings go the full way, odd ones go the opposite way scaled by the elasticity. At 0 the
// value comes back to rest but doesn't pass it.
Tween Punch(Subject object, Aspect aspect, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Wobble(object, aspect, duration, vibrato,
                  [&](int i) { return i % 2 ? -punch * Clamp01(elasticity) : punch; });
}

}  // namespace

Tween PunchScale(Subject object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, Aspect::Scale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Subject object, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(object, Aspect::Rotation, degrees, duration, vibrato, elasticity);
}

Tween PunchPosition(Subject object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, Aspect::Position, punch, duration, vibrato, elasticity);
}

Tween ShakeScale(Subject object, Vec3 strength, float duration, int vibrato, float randomness) {
    RandomStream random(Time::Frame());
    Vec3 direction{1, 1, 1};
    // Each call starts from the direction the last one left, so the calls must run in order, one
    // for each offset. Capturing locals by reference works because `Wobble` has built its whole
    // list before it returns.
    return Wobble(object, Aspect::Scale, duration, vibrato, [&](int) {
        const Vec3 offset = strength * direction;
        const Quat stray = AngleAxis(random.Range(-randomness, randomness), random.InsideUnitSphere());
        // Turns back and strays by up to `randomness` degrees; with 0 it just alternates. The
        // clamp keeps each axis within its `strength`.
        direction = glm::clamp(stray * -direction, -1.0f, 1.0f);
        return offset;
    });
}

}  // namespace engine::tween
