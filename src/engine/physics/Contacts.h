#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/physics/ContactListeners.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

/// Remembers which colliders touch from one fixed step to the next, and tells their listeners what changed, always in
/// the order in which the colliders were made.
class Contacts {
public:
    /// The older collider first.
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    struct Touch {
        Vec3 point;
        Vec3 normal;  ///< from the second collider to the first
    };

    static Pair PairOf(Collider& a, Collider& b);

    /// `found` holds every overlap that a `changed` collider is in; the others last as they were.
    void ReportOverlaps(const std::set<Pair>& found, const std::set<Ref<Collider>>& changed);
    void ReportCollisions(std::map<Pair, Touch> touching);

private:
    struct Hearer {
        Ref<Component> component;
        TriggerListener* listener;
        Ref<Collider> other;
    };
    using Hearers = std::vector<Hearer>;

    static Hearers FindHearers(const Pair& pair);
    static void Tell(const Hearers& hearers, void (TriggerListener::*callback)(Collider&));

    /// Each with those who still want to hear that it stays.
    std::map<Pair, Hearers> _overlaps;
    std::map<Pair, Touch> _collisions;
};

}  // namespace engine
