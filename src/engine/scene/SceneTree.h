#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every object and calls the components back. Game code uses it through `SceneObject` and `Scenes`.
class SceneTree {
public:
    static SceneTree& Current();

    /// In order; those that are kept across loads too.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    /// Destroys all that is not kept across loads, runs `build`, and only then wakes what it made.
    void ReplaceScene(const std::function<void()>& build);
    bool IsBuilding() const { return _isBuilding; }
    void DestroyEverything();

    void RunStarts();
    void RunFixedUpdates() { RunUpdates(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void RunUpdates() { RunUpdates(Component::kUpdate, &Component::OnUpdate); }
    void RunLateUpdates() { RunUpdates(Component::kLateUpdate, &Component::OnLateUpdate); }
    void RunDestructions();

private:
    friend class Component;
    friend class SceneObject;

    struct UpdateList {
        std::vector<Ref<Component>> components;
        bool isSorted = true;
    };

    static void Synchronize(std::vector<Component*>& components);
    static void Finish(SceneObject& object);
    static void Retire(SceneObject& object);

    void Schedule(Component& component);
    void RunUpdates(Component::UpdateKind kind, void (Component::*callback)());
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyRoots(bool keptOnesToo);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Ref<Component>> _toStart;
    UpdateList _updateLists[Component::kUpdateKinds];
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but maybe still on the call stack: freed at the end of the frame.
    std::vector<std::unique_ptr<Tracked>> _remains;
    bool _isBuilding = false;
};

}  // namespace engine
