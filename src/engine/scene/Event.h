#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ClassWide.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Whoever a subscription or a tween ends with. Made from `this`, an object or a `Ref`; empty means nobody.
using Owner = Ref<const Tracked>;

/// What makes two callbacks equal: the same owner and the same function. A lambda equals nothing.
class CallbackKey {
public:
    explicit CallbackKey(Owner owner) : _owner(owner) {}

    template <class Function>
    CallbackKey(Owner owner, Function function) : _owner(owner) {
        static_assert(sizeof(function) <= sizeof(_function));
        std::memcpy(_function.data(), &function, sizeof(function));
    }

    const Owner& GetOwner() const { return _owner; }
    bool IsOrphan() const { return !_owner && !_owner.GetHandle().IsEmpty(); }
    bool Matches(const CallbackKey& other) const;

private:
    Owner _owner;
    std::array<std::uintptr_t, 2> _function{};
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Live listeners of this event.
    int Count() const;
    void Clear() { _listeners.reset(); }

    /// Listeners held by all events, for finding leaks.
    static int TotalListeners();

protected:
    struct Listener {
        explicit Listener(const CallbackKey& callbackKey);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener();

        CallbackKey key;
    };

    void AddListener(std::unique_ptr<Listener> listener);
    void RemoveListener(const CallbackKey& key);
    bool HasListener(const CallbackKey& key) const;

    /// Never changed in place, so a copy of the pointer is a snapshot.
    using Listeners = std::vector<std::shared_ptr<const Listener>>;
    std::shared_ptr<const Listeners> _listeners;

private:
    Listeners LiveListeners() const;
};

/// A list of callbacks, raised in subscription order over a snapshot. One whose owner is destroyed is dropped.
///
///     button->onClick.Add(popUp, &NewTile::Close);
///     Item::OnBoxOpen.Add(this, [this] { Play("BoxOpen"); });
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    /// A member function of `target`, which is `this`, an object or a `Ref`.
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Target&& target, Method method) {
        auto* object = Address(target);
        Add(CallbackKey(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }

    /// Any function, for as long as `owner` lives.
    void Add(Owner owner, Function function) { Add(CallbackKey(owner), std::move(function)); }

    /// Any function, for as long as the event lives. Only a plain function can be removed again.
    template <std::invocable<Args...> Callable>
    void Add(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            Add(CallbackKey(nullptr, callable), callable);
        } else {
            Add(CallbackKey(nullptr), std::move(callable));
        }
    }

    /// `Add`, unless an equal callback is there already.
    template <class Target, class Method>
    void AddOnce(Target&& target, Method method) {
        if (!Contains(target, method)) Add(target, method);
    }

    /// Removes the first equal callback, if there is one.
    template <class Method>
    void Remove(Owner target, Method method) {
        RemoveListener({target, method});
    }
    void Remove(void (*function)(Args...)) { RemoveListener({nullptr, function}); }

    template <class Method>
    bool Contains(Owner target, Method method) const {
        return HasListener({target, method});
    }

    /// A listener's error ends the pass and reaches the caller.
    void Raise(Args... args) const {
        ForEach([&](const Owner&, const Function& function) { function(args...); });
    }

    /// For the engine's own notifications: a listener's error is logged, and the others are still called.
    void Announce(Args... args) const {
        ForEach([&](const Owner& owner, const Function& function) { Guarded(owner, [&] { function(args...); }); });
    }

    /// Calls `visit(owner, function)` for each live listener of a snapshot.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->key.IsOrphan()) continue;
            visit(listener->key.GetOwner(), static_cast<const TypedListener&>(*listener).function);
        }
    }

private:
    struct TypedListener : Listener {
        TypedListener(const CallbackKey& key, Function f) : Listener(key), function(std::move(f)) {}
        Function function;
    };

    template <class Target>
    static auto* Address(Target& target) {
        if constexpr (std::is_base_of_v<Tracked, Target>) {
            return &target;
        } else {
            return &*target;
        }
    }

    void Add(const CallbackKey& key, Function function) {
        AddListener(std::make_unique<TypedListener>(key, std::move(function)));
    }
};

/// A class-wide event, `static inline StaticEvent<> OnBoxOpen;`. It keeps its listeners across scene loads.
template <class... Args>
class StaticEvent final : public Event<Args...>, ClassWideState {
    void Reset() override { this->Clear(); }
};

}  // namespace engine
