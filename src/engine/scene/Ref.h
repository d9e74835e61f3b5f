#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

/// Names one life of one `Tracked` object. Slots are reused, serial numbers never.
class Handle {
public:
    bool IsAlive() const { return _serial != 0 && _serials[_slot] == _serial; }
    bool IsEmpty() const { return _serial == 0; }
    /// Unique for the run, and growing in order of creation.
    std::uint64_t Serial() const { return _serial; }

    [[noreturn]] void ThrowUnusable() const;

private:
    friend class Tracked;

    static inline const std::uint64_t* _serials = nullptr;

    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

/// Base of everything that a `Ref` can point at, and that can own subscriptions, tweens and routines.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return _handle; }
    std::uint64_t InstanceId() const { return _handle.Serial(); }

    /// How the log names this object.
    virtual std::string Path() const { return {}; }

protected:
    /// Makes every `Ref` to this object test false from now on.
    void Retire();

private:
    Handle _handle;
};

/// A safe, non-owning pointer. It tests false once its target is destroyed; using a dead or empty one throws.
/// `T` may be incomplete wherever the `Ref` is only stored, copied, compared or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : _target(target), _handle(target ? target->GetHandle() : Handle{}) {}

    template <class U>
    requires(requires(U& u) { u.GetHandle(); } && std::is_convertible_v<U*, T*>) Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _handle(other.GetHandle()) {}

    explicit operator bool() const { return _handle.IsAlive(); }

    /// Null when dead or empty.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }

    T* operator->() const {
        if (!_handle.IsAlive()) _handle.ThrowUnusable();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// By identity, in order of creation. A dead `Ref` keeps its identity, so it stays usable as a map key.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle.Serial() == b._handle.Serial(); }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a._handle.Serial() <=> b._handle.Serial(); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Logs the exception being handled, naming `where` if it is still alive. Call it from a catch block.
void LogCurrentException(const Ref<const Tracked>& where);

/// Runs game code for the engine: an error is logged with the owner's path and goes no further.
template <class Function>
void Guarded(const Ref<const Tracked>& owner, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(owner);
    }
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.GetHandle().Serial(); }
};
