/*
 * Steps animators from one system: each step first applies the triggers and flags gathered since
 * the last, then moves the progress on and poses. `SetTrigger` and `SetBool` only record a
 * request, which `Advance` acts on through `FollowParameters` and `Enter`. States refer to one
 * another by name, and `IndexOf` finds the first that matches.
 */
#include "engine/animation/Animator.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

class AnimatorSystem : public System {
public:
    AnimatorSystem() : System(Phase::Animators) {}

    void Add(Animator& animator) { _animators.emplace_back(animator); }

    void Run() override {
        std::erase(_animators, nullptr);
        // By index: a pose may wake another animator.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            // A copy, because a pose that adds an animator may reallocate the vector under a
            // reference.
            const Ref<Animator> animator = _animators[i];
            if (!animator) continue;
            if (animator->IsActiveAndEnabled()) {
                Guarded(animator, [&] { animator->Advance(Time::Delta()); });
            } else {
                animator->_triggered.clear();
            }
        }
    }

private:
    std::vector<Ref<Animator>> _animators;
};

void Animator::OnCreate() {
    Engine::Current().Get<AnimatorSystem>().Add(*this);
}

// `_setFlags` is kept, so a flag that is still set can lead back to its state on the next step.
void Animator::OnEnable() {
    _current = 0;
    _progress = 0;
    _hasEnded = false;
}

void Animator::SetTrigger(const std::string& trigger) {
    _triggered.push_back(IndexOf(&State::trigger, trigger));
}

void Animator::SetBool(const std::string& flag, bool value) {
    // Called only for its throw on an unknown flag.
    IndexOf(&State::flag, flag);
    if (value) {
        _setFlags.insert(flag);
    } else {
        _setFlags.erase(flag);
    }
}

const std::string& Animator::StateName() const {
    return At(_states, _current).name;
}

int Animator::IndexOf(std::string State::*field, const std::string& value) const {
    const auto found = std::ranges::find(_states, value, field);
    if (found == _states.end()) throw Error("The animator of {} knows no \"{}\"", Path(), value);
    return static_cast<int>(found - _states.begin());
}

void Animator::Advance(float seconds) {
    if (_states.empty()) return;
    // Comes before the check of `_hasEnded`, since a trigger or a flag can still move an ended
    // state on.
    FollowParameters();
    if (_hasEnded) return;

    const State& state = At(_states, _current);
    // At speed 1, 0.1 s in a state of 0.4 s adds 0.25. A duration of 0 adds a whole 1 rather than
    // dividing by zero.
    _progress += state.duration > 0 ? seconds * speed / state.duration : 1;
    _progress = state.loops ? Repeat(_progress, 1) : Clamp01(_progress);
    if (state.pose) state.pose(_progress);

    _hasEnded = !state.loops && _progress >= 1;
    if (_hasEnded && !state.next.empty() && !GetBool(state.flag)) Enter(IndexOf(&State::name, state.next));
}

void Animator::FollowParameters() {
    // The list is emptied first, so a trigger set by a pose during `Enter` waits for the next
    // step. Of several triggers, the last one decides the state.
    for (const int state : std::exchange(_triggered, {})) Enter(state);

    const State& state = At(_states, _current);
    if (!state.flag.empty()) {
        if (!GetBool(state.flag) && !state.next.empty()) Enter(IndexOf(&State::name, state.next));
    } else if (!_setFlags.empty() && (state.trigger.empty() || _hasEnded)) {
        // A triggered state plays out before a flag takes over again.
        Enter(IndexOf(&State::flag, *_setFlags.begin()));
    }
}

void Animator::Enter(int state) {
    const State& left = At(_states, _current);
    // Once `_hasEnded` is set, `Advance` has already shown the pose at 1.
    if (!left.loops && !_hasEnded && left.pose) left.pose(1);
    _current = state;
    _progress = 0;
    _hasEnded = false;
}

}  // namespace engine
