#pragma once

#include <memory>

#include "core/Prelude.h"

namespace core {

/// Holds a record and tells its observers each time that it is set. An observer is a member function that takes the
/// record by reference; one whose owner is destroyed is dropped.
template <class T>
class Observable {
public:
    Event<T&> _observers;

    std::shared_ptr<T> Value() const { return _value; }

    /// Notifies even when it holds that record already. An observer's error ends the pass and reaches the caller.
    void SetValue(std::shared_ptr<T> value) {
        _value = std::move(value);
        NotifyObservers();
    }

    template <class Target, class Callback>
    void Subscribe(Target&& target, Callback callback) {
        _observers.Add(target, std::move(callback));
    }

    /// `Subscribe`, unless an equal callback is there already.
    template <class Target, class Method>
    void SubscribeOnce(Target&& target, Method method) {
        _observers.AddOnce(target, method);
    }

    /// Removes the first equal callback, if there is one.
    template <class Method>
    void Unsubsribe(Owner target, Method method) {
        _observers.Remove(target, method);
    }

private:
    void NotifyObservers() const {
        // An earlier observer may have set another record, and this one may while it still reads its argument.
        _observers.ForEach([this](const Owner&, const auto& observer) { observer(*Value()); });
    }

    std::shared_ptr<T> _value = std::make_shared<T>();
};

}  // namespace core
