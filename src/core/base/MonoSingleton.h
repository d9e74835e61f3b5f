#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

namespace core {

/// Base of a component class `T` with one instance that anybody can reach. The last one created wins.
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered instance, or else an active one in the scene, or else a new one that survives scene loads.
    static T& Instance() {
        if (!_instance) _instance = Scenes::Find<T>();
        if (!_instance) {
            SceneObject& carrier = SceneObject::Create("TInstance");
            _instance = carrier.Add<T>();
            carrier.KeepAcrossLoads();
        }
        return *_instance;
    }

    /// The registered instance, or empty. For clean-up code, which must not bring a new one into being.
    static Ref<T> ExistingInstance() { return _instance; }

protected:
    /// Takes the place of `OnCreate`. An override calls this first.
    virtual void RegisterInstance() { _instance = static_cast<T*>(this); }

private:
    void OnCreate() final { RegisterInstance(); }

    static inline Ref<T> _instance;
};

}  // namespace core
