#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A small state machine whose states pose objects from code. It starts in its first state each time it is enabled.
///
///     animator->AddState({.name = "Idle", .duration = 2, .loops = true, .pose = Bob(body)});
///     animator->AddState({.name = "Hop", .duration = 0.4f, .pose = Hop(body), .trigger = "Powerup", .next = "Idle"});
class Animator : public Component {
public:
    struct State {
        std::string name;
        float duration = 1;  ///< seconds at speed 1
        bool loops = false;
        /// Shows the state at a progress of 0..1. One that doesn't loop is shown at 1 when it is left.
        std::function<void(float)> pose;
        /// A trigger that enters this state from any state.
        std::string trigger;
        /// A flag that holds the animator in this state while it is set.
        std::string flag;
        /// Where to go at the end, or when the flag is cleared. Without one, the last pose stays.
        std::string next;
    };

    float speed = 1;

    void AddState(State state) { _states.push_back(std::move(state)); }

    /// A trigger acts when animators next run, and is dropped if this one has been hidden by then. Both throw for a
    /// name that no state has.
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const { return _setFlags.contains(flag); }

    const std::string& StateName() const;
    float Progress() const { return _progress; }

private:
    friend class AnimatorSystem;

    void OnCreate() override;
    void OnEnable() override;

    int IndexOf(std::string State::*field, const std::string& value) const;
    void Advance(float seconds);
    void FollowParameters();
    void Enter(int state);

    std::vector<State> _states;
    int _current = 0;
    float _progress = 0;
    bool _hasEnded = false;
    std::vector<int> _triggered;
    std::set<std::string> _setFlags;
};

}  // namespace engine
