#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A recipe for an object tree. Its function fills an inactive root, so fields are wired before `OnCreate` runs, and
/// returns what the instance is known by: a component in the tree, or the root itself.
template <class T = SceneObject>
class Template {
public:
    using Builder = std::function<Ref<T>(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(_build); }
    /// Also the name of each instance's root.
    const std::string& Name() const { return _name; }

    /// An instance that is still inactive, placed under `parent` as its function placed it.
    Ref<T> Build(Ref<SceneObject> parent = nullptr) const { return BuildIn(NewRoot(), parent); }

    /// An active instance, placed under `parent` as its function placed it.
    Ref<T> Instantiate(Ref<SceneObject> parent = nullptr) const {
        SceneObject& root = NewRoot();
        const Ref<T> instance = BuildIn(root, parent);
        root.SetActive(true);
        return instance;
    }

    /// An active instance at a place in the world.
    Ref<T> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const {
        SceneObject& root = NewRoot();
        const Ref<T> instance = BuildIn(root, parent);
        root.SetPosition(position);
        root.SetRotation(rotation);
        root.SetActive(true);
        return instance;
    }

private:
    SceneObject& NewRoot() const {
        if (!_build) throw Error("Used an empty template");
        return SceneObject::CreateInactive(_name);
    }

    Ref<T> BuildIn(SceneObject& root, Ref<SceneObject> parent) const {
        const Ref<T> instance = _build(root);
        root.SetParent(parent, Keep::Local);
        return instance;
    }

    std::string _name;
    Builder _build;
};

}  // namespace engine
