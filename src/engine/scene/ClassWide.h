#pragma once

#include <utility>

namespace engine {

/// Static state that every `Engine` finds clean. Only for variables that live as long as the program.
class ClassWideState {
public:
    ClassWideState(const ClassWideState&) = delete;
    ClassWideState& operator=(const ClassWideState&) = delete;

    static void ResetAll() {
        for (ClassWideState* state = _first; state; state = state->_next) state->Reset();
    }

protected:
    ClassWideState() : _next(std::exchange(_first, this)) {}
    ~ClassWideState() = default;

private:
    virtual void Reset() = 0;

    static inline ClassWideState* _first = nullptr;
    ClassWideState* _next;
};

/// A class-wide value that outlives scene loads but not the `Engine`: `static inline ClassWide<int> RaceLevel;`.
/// A static `Ref` needs none of this, since it dies with its target.
template <class T>
class ClassWide final : ClassWideState {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : _initial(initial), _value(std::move(initial)) {}

    ClassWide& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator T&() { return _value; }
    T& operator*() { return _value; }

    /// Reaches through to the target when `T` is itself a pointer of some kind.
    decltype(auto) operator->() {
        if constexpr (requires { _value.operator->(); }) {
            return (_value);
        } else {
            return &_value;
        }
    }

private:
    void Reset() override { _value = _initial; }

    T _initial{};
    T _value{};
};

}  // namespace engine
