#pragma once

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/scene/Event.h"

namespace engine {

using namespace std::chrono_literals;

/// The return type of a coroutine that the engine resumes, after `OnUpdate`, once what it waits for has come.
///
///     Routine Door::CloseLater() {
///         co_await GameTime(0.5f);
///         Close();
///     }
///
/// It runs up to its first wait when called, and an error in it is logged. It ends with its owner: the object whose
/// member it is, or else a first parameter that is a `Tracked&`. Any other routine is class-wide and outlives scene
/// loads. Take other parameters by value, and never make one from a capturing lambda.
class Routine {
public:
    struct State;

    /// What a routine can `co_await`. It always waits for a later frame.
    struct Wait {
        enum class Clock { Game, Real };

        Clock clock = Clock::Real;
        double seconds = 0;
        std::function<bool()> condition;
    };

    class promise_type {
    public:
        promise_type() : promise_type(Owner{}) {}

        template <class First, class... Rest>
        requires std::is_base_of_v<Tracked, std::remove_cvref_t<First>> promise_type(First& owner, Rest&...)
            : promise_type(Owner(&owner)) {}

        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        Routine get_return_object();
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(const Wait& wait);
        /// Waits for another routine to end.
        std::suspend_always await_transform(const Routine& other);

    private:
        explicit promise_type(Owner owner);

        std::shared_ptr<State> _state;
    };

    Routine() = default;

    bool IsRunning() const;
    /// It is never resumed again. Safe from anywhere, also from the routine itself.
    void Stop();

private:
    std::shared_ptr<State> _state;
};

Routine::Wait GameTime(float seconds);
Routine::Wait RealTime(std::chrono::duration<double> duration);
Routine::Wait NextFrame();
/// Tests `condition` once per frame.
Routine::Wait Until(std::function<bool()> condition);

}  // namespace engine
