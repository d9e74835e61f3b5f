/*
 * Keeps an event's listeners in an immutable shared list. Adding or removing builds a new list
 * without orphans and swaps it in, so a pass under way goes on over the old one.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace engine {
namespace {

// Counts listener objects, so unlike `Count` it includes orphans until no list holds them.
int totalListeners = 0;

}  // namespace

bool CallbackKey::Matches(const CallbackKey& other) const {
    // A key made from an owner alone leaves these bytes zero.
    const bool isLambda = _function == decltype(_function){};
    return !isLambda && _owner == other._owner && _function == other._function;
}

EventBase::Listener::Listener(const CallbackKey& callbackKey) : key(callbackKey) {
    ++totalListeners;
}

EventBase::Listener::~Listener() {
    --totalListeners;
}

int EventBase::TotalListeners() {
    return totalListeners;
}

int EventBase::Count() const {
    return static_cast<int>(LiveListeners().size());
}

EventBase::Listeners EventBase::LiveListeners() const {
    Listeners live = _listeners ? *_listeners : Listeners{};
    std::erase_if(live, [](const auto& listener) { return listener->key.IsOrphan(); });
    return live;
}

void EventBase::AddListener(std::unique_ptr<Listener> listener) {
    Listeners changed = LiveListeners();
    changed.push_back(std::move(listener));
    _listeners = std::make_shared<const Listeners>(std::move(changed));
}

void EventBase::RemoveListener(const CallbackKey& key) {
    Listeners changed = LiveListeners();
    const auto found = std::ranges::find_if(changed, [&](const auto& listener) { return listener->key.Matches(key); });
    if (found != changed.end()) changed.erase(found);
    _listeners = std::make_shared<const Listeners>(std::move(changed));
}

bool EventBase::HasListener(const CallbackKey& key) const {
    // Orphans needn't be filtered out: serial numbers aren't reused, so a dead owner's key can't
    // match a live owner.
    return _listeners && std::ranges::any_of(*_listeners, [&](const auto& each) { return each->key.Matches(key); });
}

}  // namespace engine
