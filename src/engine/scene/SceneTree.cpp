/*
 * Wakes, starts, updates and destroys what is in the tree. `Schedule` first queues a component for
 * its start, and `RunStarts` then sends it through `Schedule` again to join the update lists.
 * Callbacks may add or destroy at any point, so the loops that make them work on batches,
 * snapshots or indexes. What is destroyed moves to `_remains` and is freed later, in bulk.
 */
#include "engine/scene/SceneTree.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace engine {

SceneTree& SceneTree::Current() {
    return Engine::Current().Tree();
}

void SceneTree::ReplaceScene(const std::function<void()>& build) {
    // Again, since what a component makes while it says goodbye belongs to the old scene too.
    while (!std::ranges::all_of(_roots, &SceneObject::_isKept)) DestroyRoots(false);
    // What the components hold, such as a pool, may own routines and subscriptions that must not see the new scene.
    _remains.clear();

    _isBuilding = true;
    Guarded(nullptr, build);
    _isBuilding = false;

    std::vector<Component*> woken;
    // All roots are collected before any component is called, so that execution order holds across
    // the whole scene. `_isBuilding` has to be false by now, or `UpdateActive` would leave the new
    // roots hidden.
    for (const auto& root : _roots) root->UpdateActive(woken);
    Synchronize(woken);
}

void SceneTree::DestroyEverything() {
    while (!_roots.empty()) DestroyRoots(true);
    _remains.clear();
}

// Every component says goodbye before any dies, so that `OnDestroy` can still use the rest of its scene.
void SceneTree::DestroyRoots(bool keptOnesToo) {
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& root : _roots)
        if (keptOnesToo || !root->_isKept) doomed.emplace_back(*root);
    for (const auto& root : doomed)
        if (root) Finish(*root);
    for (const auto& root : doomed)
        if (root) DestroyNow(*root);
}

// The sort is stable, so components of equal order stay as they were collected. The plain pointers
// outlast the callbacks, since `DestroyNow` only moves a component to `_remains`.
void SceneTree::Synchronize(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (Component* component : components) component->Synchronize();
}

void SceneTree::Schedule(Component& component) {
    if (!component._isStarted) {
        _toStart.emplace_back(component);
        return;
    }
    for (int kind = 0; kind < Component::kUpdateKinds; ++kind) {
        // `_isListed` keeps a component that is switched off and on between two passes from being
        // listed twice.
        if (!component._wants[kind] || std::exchange(component._isListed[kind], true)) continue;
        _updateLists[kind].components.emplace_back(component);
        _updateLists[kind].isSorted = false;
    }
}

void SceneTree::RunStarts() {
    while (!_toStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_toStart, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, &Component::ExecutionOrder);
        for (const Ref<Component>& component : batch) {
            if (!component || !component->_isRunning || component->_isStarted) continue;
            // Set before `Schedule`, which would otherwise queue the component for its start
            // again.
            component->_isStarted = true;
            Schedule(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void SceneTree::RunUpdates(Component::UpdateKind kind, void (Component::*callback)()) {
    RunStarts();

    UpdateList& list = _updateLists[kind];
    std::erase_if(list.components, [kind](const Ref<Component>& component) {
        if (!component) return true;
        // Keeps the flag in step with the list, so that a dropped component can be listed again.
        component->_isListed[kind] = component->_isRunning && component->_wants[kind];
        return !component->_isListed[kind];
    });
    if (!std::exchange(list.isSorted, true)) std::ranges::stable_sort(list.components, {}, &Component::ExecutionOrder);

    // By index: a callback may add to the list.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        // `count` is fixed, so a component added during the pass waits for the next one. The list
        // is read afresh each time because adding may move its storage.
        Component* component = list.components[i].Get();
        if (component && component->_isRunning) Guarded(component, [&] { (component->*callback)(); });
    }
}

void SceneTree::RunDestructions() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const auto& object : std::exchange(_doomedObjects, {}))
            if (object) DestroyNow(*object);
    }
    _remains.clear();
}

void SceneTree::DestroyNow(SceneObject& object) {
    // Stops a goodbye that destroys the same object from starting over.
    if (std::exchange(object._isDestroying, true)) return;
    // A goodbye may add to the dying tree, and whatever was enabled must be disabled before it is freed.
    const auto isUnfinished = [](const Component& component) { return !component._isFinishing; };
    while (object.FindComponent(isUnfinished, Search::IncludeInactive)) Finish(object);
    Retire(object);
    _remains.push_back(object.Detach());
}

void SceneTree::DestroyNow(Component& component) {
    component.Finish();
    component.Retire();
    auto& components = component.Object()._components;
    // Looked up only after `Finish`, whose callback may have changed the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    _remains.push_back(std::move(*place));
    components.erase(place);
}

void SceneTree::Finish(SceneObject& object) {
    // By index, and the children by snapshot, since `OnDestroy` may add to both.
    for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->Finish();
    for (const auto& child : object.Children())
        if (child) Finish(*child);
}

void SceneTree::Retire(SceneObject& object) {
    // `DestroyNow` marks only the object it was given. From here on `SetParent` does nothing for a
    // descendant either, so it can't leave the tree that is about to be freed.
    object._isDestroying = true;
    object._isActiveInHierarchy = false;
    for (const auto& component : object._components) component->Retire();
    for (const auto& child : object._children) Retire(*child);
    object.Retire();
}

}  // namespace engine
