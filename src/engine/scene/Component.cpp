/*
 * Turns a component's flags into callbacks: enabling and finishing both go through `Synchronize`,
 * which compares what should run with what does.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTree.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_object) Synchronize();
}

void Component::DestroyComponent() {
    SceneTree::Current().DestroyLater(*this);
}

std::string Component::Path() const {
    return _object ? _object->Path() : "";
}

void Component::Synchronize() {
    if (!_isCreated && !_isFinishing && _object->IsActiveInHierarchy()) {
        _isCreated = true;
        Guarded(this, [this] { OnCreate(); });
    }

    const bool shouldRun = _isCreated && _isEnabled && !_isFinishing && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    // Set before the callback, so that one which calls `SetEnabled` re-enters with current flags
    // and isn't run twice.
    _isRunning = shouldRun;
    if (shouldRun) {
        SceneTree::Current().Schedule(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (_isFinishing) return;
    _isFinishing = true;
    // With `_isFinishing` set this can only disable, so `OnDisable` comes before `OnDestroy`.
    Synchronize();
    if (_isCreated) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace engine
