#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
enum class Keep;

/// A behaviour attached to a scene object. Override the callbacks that you need; an error thrown by one is logged
/// with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    std::string Path() const override;

protected:
    /// Lower runs earlier, in a scene's creation and in every update.
    virtual int ExecutionOrder() const { return 0; }

    /// At once when added, also to a hidden object.
    virtual void OnAdded() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The object was put under another parent.
    virtual void OnParentChanged(Keep /*kept*/) {}

    /// Adds this component's twin to a copy of its object (`SceneObject::Copy`). Behaviours have none.
    virtual void CopyTo(SceneObject& /*copy*/) const {}

private:
    friend class SceneObject;
    friend class SceneTree;

    enum UpdateKind { kFixedUpdate, kUpdate, kLateUpdate, kUpdateKinds };

    // A component that doesn't override one of these drops out of that list at the first call.
    virtual void OnFixedUpdate() { _wants[kFixedUpdate] = false; }
    virtual void OnUpdate() { _wants[kUpdate] = false; }
    virtual void OnLateUpdate() { _wants[kLateUpdate] = false; }

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    void Synchronize();
    void Finish();

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinishing = false;
    bool _wants[kUpdateKinds] = {true, true, true};
    bool _isListed[kUpdateKinds] = {};
};

}  // namespace engine
