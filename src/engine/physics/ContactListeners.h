#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;

/// A second base for a component that hears when the colliders of its object, or of the body on its object, overlap
/// another while either is a trigger. Both sides hear it, at the end of a fixed step.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On every step of the overlap, the first too.
    virtual void OnTriggerStay(Collider& /*other*/) { _wantsStay = false; }
    /// Also when the other side is hidden, but not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;

private:
    friend class Contacts;

    bool _wantsStay = true;
};

/// Where two solid colliders touched.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< away from `other`
};

/// A second base for a component that hears when a solid collider of its object begins to touch another.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace engine
