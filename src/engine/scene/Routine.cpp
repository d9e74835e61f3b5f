/*
 * Runs coroutines that pause on a `Wait` and go on in a later frame. Each `co_await` records its
 * clock, due time and frame in a shared `State` and queues it with the scheduler, whose `Run` then
 * destroys, resumes or keeps it. `Routine` objects share that state, so they can query or stop a
 * coroutine whose frame is already gone.
 */
#include "engine/scene/Routine.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

struct Routine::State {
    Owner owner;
    std::coroutine_handle<> coroutine;  ///< empty once it has ended
    bool isStopped = false;

    Wait wait;
    double dueTime = 0;
    std::int64_t waitFrame = 0;

    // An empty owner never ends the routine; a destroyed one does.
    bool IsRunning() const { return coroutine && !isStopped && (owner || owner.GetHandle().IsEmpty()); }
};

namespace {

double Read(Routine::Wait::Clock clock) {
    return clock == Routine::Wait::Clock::Game ? Time::Now() : Time::RealNow();
}

/// Holds the routines that are waiting.
class RoutineScheduler : public System {
public:
    RoutineScheduler() : System(Phase::Routines) {}

    ~RoutineScheduler() override {
        for (const auto& routine : _waiting) routine->coroutine.destroy();
    }

    void Add(std::shared_ptr<Routine::State> routine) { _waiting.push_back(std::move(routine)); }

    void Run() override {
        // Takes the whole list first, because a resumed routine that waits again adds itself to
        // `_waiting` during the loop.
        for (auto& routine : std::exchange(_waiting, {})) {
            if (!routine->IsRunning()) {
                routine->coroutine.destroy();
            } else if (IsDue(*routine)) {
                routine->coroutine.resume();
            } else {
                _waiting.push_back(std::move(routine));
            }
        }
    }

private:
    static bool IsDue(Routine::State& routine) {
        // Sums of frame times fall a hair short of the round numbers that they stand for.
        constexpr double kSlack = 1e-6;
        // No wait ends in the frame it began, even one of zero seconds. With a due time of 2, a
        // clock at 1.9999995 counts as due.
        if (routine.waitFrame == Time::Frame() || Read(routine.wait.clock) + kSlack < routine.dueTime) return false;
        try {
            return !routine.wait.condition || routine.wait.condition();
        } catch (...) {
            LogCurrentException(routine.owner);
            // Let out, the error would end the loop in `Run` and lose the routines not yet put
            // back. The next pass destroys this one.
            routine.isStopped = true;
            return false;
        }
    }

    std::vector<std::shared_ptr<Routine::State>> _waiting;
};

}  // namespace

Routine::promise_type::promise_type(Owner owner) : _state(std::make_shared<State>()) {
    _state->owner = owner;
}

Routine::promise_type::~promise_type() {
    // Runs when the frame is destroyed, so that the surviving state holds no dangling handle.
    _state->coroutine = nullptr;
}

Routine Routine::promise_type::get_return_object() {
    // Happens before the body starts, so the handle is in place by the first wait.
    _state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    Routine routine;
    routine._state = _state;
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    LogCurrentException(_state->owner);
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    _state->wait = wait;
    _state->dueTime = Read(wait.clock) + wait.seconds;
    _state->waitFrame = Time::Frame();
    Engine::Current().Get<RoutineScheduler>().Add(_state);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Routine& other) {
    // The copy keeps the other's state alive. Stopping it or destroying its owner ends this wait
    // too.
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

bool Routine::IsRunning() const {
    return _state && _state->IsRunning();
}

void Routine::Stop() {
    // Only a mark: the scheduler destroys the frame at its next pass, so a routine may stop itself
    // and still runs to its next wait.
    if (_state) _state->isStopped = true;
}

Routine::Wait GameTime(float seconds) {
    return {.clock = Routine::Wait::Clock::Game, .seconds = seconds};
}

Routine::Wait RealTime(std::chrono::duration<double> duration) {
    return {.seconds = duration.count()};
}

Routine::Wait NextFrame() {
    return {};
}

Routine::Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

}  // namespace engine
