/*
 * Compares the contacts of this fixed step with those remembered from earlier ones and calls the
 * listeners about the difference. `ReportOverlaps` deals with triggers, telling exits, then
 * enters, then stays; `ReportCollisions` tells of new touches between solid colliders. Callbacks
 * may destroy components and colliders, so both are held as `Ref`s and checked again right before
 * each call.
 */
#include "engine/physics/Contacts.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The components of that kind on the collider's object and on its body's.
template <class Listener>
std::vector<std::pair<Ref<Component>, Listener*>> ListenersOf(const Ref<Collider>& collider) {
    // The listener is a plain pointer into the component, so the `Ref` beside it tells whether it
    // may still be used.
    std::vector<std::pair<Ref<Component>, Listener*>> found;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* listener = dynamic_cast<Listener*>(component.get())) found.emplace_back(*component, listener);
    };
    if (!collider) return found;

    collect(collider->Object());
    // A body on the collider's own object is skipped, or its listeners would be found twice.
    if (const Ref<Rigidbody> body = collider->AttachedBody(); body && &body->Object() != &collider->Object())
        collect(body->Object());
    return found;
}

bool CanHear(const Ref<Component>& component) {
    return component && component->Object().IsActiveInHierarchy();
}

void TellCollision(const Ref<Collider>& collider, const Ref<Collider>& other, Vec3 point, Vec3 normal) {
    for (const auto& found : ListenersOf<CollisionListener>(collider))
        if (CanHear(found.first) && other)
            Guarded(found.first, [&] { found.second->OnCollisionEnter({*other, point, normal}); });
}

}  // namespace

// One order for both ways round, so that a pair has a single key: ids 7 and 3 give (3, 7) either
// way.
Contacts::Pair Contacts::PairOf(Collider& a, Collider& b) {
    return a.InstanceId() < b.InstanceId() ? Pair(a, b) : Pair(b, a);
}

void Contacts::ReportOverlaps(const std::set<Pair>& found, const std::set<Ref<Collider>>& changed) {
    std::vector<Pair> ended;
    // A pair with no changed side wasn't searched for, so its absence from `found` doesn't mean
    // that it ended. Ended pairs are gathered first because erasing would upset this loop.
    for (const auto& [pair, hearers] : _overlaps)
        if ((changed.contains(pair.first) || changed.contains(pair.second)) && !found.contains(pair))
            ended.push_back(pair);

    for (const Pair& pair : ended) {
        _overlaps.erase(pair);
        // The hearers are looked up afresh, since the stored list has lost those that didn't want
        // the stay.
        Tell(FindHearers(pair), &TriggerListener::OnTriggerExit);
    }
    for (const Pair& pair : found)
        if (!_overlaps.contains(pair)) Tell(_overlaps[pair] = FindHearers(pair), &TriggerListener::OnTriggerEnter);

    for (auto& [pair, hearers] : _overlaps) {
        Tell(hearers, &TriggerListener::OnTriggerStay);
        // The base `OnTriggerStay` clears `_wantsStay`, so a listener that doesn't override it is
        // dropped after one call.
        std::erase_if(hearers, [](const Hearer& hearer) { return !hearer.component || !hearer.listener->_wantsStay; });
    }
}

void Contacts::ReportCollisions(std::map<Pair, Touch> touching) {
    // The new state is stored before anyone is told; a pair that was already touching stays
    // silent.
    const std::map<Pair, Touch> before = std::exchange(_collisions, std::move(touching));
    for (const auto& [pair, touch] : _collisions) {
        if (before.contains(pair)) continue;
        TellCollision(pair.first, pair.second, touch.point, touch.normal);
        // The stored normal points to the first collider, so the second gets it reversed.
        TellCollision(pair.second, pair.first, touch.point, -touch.normal);
    }
}

Contacts::Hearers Contacts::FindHearers(const Pair& pair) {
    Hearers hearers;
    for (const auto& [component, listener] : ListenersOf<TriggerListener>(pair.first))
        hearers.push_back({component, listener, pair.second});
    for (const auto& [component, listener] : ListenersOf<TriggerListener>(pair.second))
        hearers.push_back({component, listener, pair.first});
    return hearers;
}

// Checked per hearer, as an earlier callback in this loop may have destroyed or hidden a later
// one.
void Contacts::Tell(const Hearers& hearers, void (TriggerListener::*callback)(Collider&)) {
    for (const Hearer& hearer : hearers)
        if (CanHear(hearer.component) && hearer.other)
            Guarded(hearer.component, [&] { (hearer.listener->*callback)(*hearer.other); });
}

}  // namespace engine
