#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/Error.h"
#include "engine/scene/Component.h"

namespace engine {

/// Whether a search of the tree looks inside hidden objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes parent.
enum class Keep { World, Local };

/// A node of the scene tree: a name, a transform, children and components. The tree owns it; hold it by `Ref`.
class SceneObject final : public Tracked {
public:
    /// A new object at the root of the current scene.
    static SceneObject& Create(std::string name);
    /// The same, but hidden, so that its components can be wired before their `OnCreate`.
    static SceneObject& CreateInactive(std::string name);
    /// A new last child.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// A copy beside this object, with its children and the components that can be copied (`Component::CopyTo`).
    SceneObject& Copy() const;

    /// At the end of the frame, or once `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyImmediately();
    /// Moves the object to the root of the tree and keeps it through scene loads.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const { return _isKept; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const override;

    std::string tag;
    int layer = 0;  ///< 0..31

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    /// An empty `parent` makes this a root. The object becomes the last of its new siblings.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    bool IsInside(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return Count(_children); }
    SceneObject& Child(int index) const { return *At(_children, index); }
    /// A snapshot, safe to walk while changing the tree.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first descendant of that name, hidden ones too; empty when there is none.
    Ref<SceneObject> Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Components

    /// On an active object, `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        const Ref<T> ref = component;
        Adopt(component);
        return ref;
    }

    /// The first component of that class, or empty.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindComponent(&Is<T>, search));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* component : FindComponents(&Is<T>, search)) found.emplace_back(static_cast<T*>(component));
        return found;
    }

    /// On this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (Ref<T> found = object->Get<T>()) return found;
        return nullptr;
    }

    /// For walking without a copy; don't add components meanwhile.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Transform. On a screen canvas, world units are the screen's pixels.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(_localRotation * Euler(eulerDegrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world transform may have, so that what is derived from it can be cached.
    std::uint32_t TransformVersion() const;

private:
    friend class SceneTree;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentTest = bool (*)(const Component&);

    SceneObject(std::string name, bool active) : _name(std::move(name)), _isActiveSelf(active) {}

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    static SceneObject& Create(std::string name, bool active, SceneObject* parent);
    SceneObject& CopyUnder(SceneObject* parent, bool active) const;
    void Adopt(Component* component);
    Component* FindComponent(ComponentTest test, Search search) const;
    std::vector<Component*> FindComponents(ComponentTest test, Search search) const;
    void CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const;
    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Brings `IsActiveInHierarchy` up to date from here down, and collects the components that this affects.
    void UpdateActive(std::vector<Component*>& affected);
    void RefreshActive();
    void MarkMoved();

    std::string _name;
    SceneObject* _parent = nullptr;
    Siblings _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActiveSelf;
    bool _isActiveInHierarchy = false;
    bool _isKept = false;
    bool _isDestroying = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1, 1, 1};
    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable std::uint32_t _transformVersion = 0;
    mutable bool _hasMoved = true;
};

}  // namespace engine
