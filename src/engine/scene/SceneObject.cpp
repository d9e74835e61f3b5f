/*
 * Builds, copies, moves and searches the nodes of the scene tree. A node in the tree is owned by
 * its parent's child list or by the root list, and `_parent` decides which, so every change of
 * place goes through `GetSiblings`. Changes of visibility run down the tree and collect components
 * for `SceneTree::Synchronize` to call. A transform change only marks the subtree, and the next
 * read through `LocalToWorld` recomputes it, parents first. Destruction is handed to `SceneTree`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Routine.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

// The object is the first parameter, so the routine ends with it, and `Destroy` is not called on
// one that died during the delay.
Routine DestroyAfter(SceneObject& object, float delay) {
    co_await GameTime(delay);
    object.Destroy();
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Create(std::move(name), true, nullptr);
}

SceneObject& SceneObject::CreateInactive(std::string name) {
    return Create(std::move(name), false, nullptr);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Create(std::move(name), true, this);
    // Written without `MarkMoved`: a new object starts out marked, and it has no components yet
    // that could have read its transform.
    child._localPosition = localPosition;
    return child;
}

SceneObject& SceneObject::Create(std::string name, bool active, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), active));
    SceneObject& object = *owned;
    object._parent = parent;
    object.GetSiblings().push_back(std::move(owned));
    object.RefreshActive();
    return object;
}

// The copy starts hidden so that no component wakes before the whole subtree is there, and
// `SetActive` then wakes it in one go. `_isKept` is not copied, so the copy of a kept root goes
// with the next load.
SceneObject& SceneObject::Copy() const {
    SceneObject& copy = CopyUnder(_parent, false);
    copy.SetActive(_isActiveSelf);
    return copy;
}

SceneObject& SceneObject::CopyUnder(SceneObject* parent, bool active) const {
    SceneObject& copy = Create(_name, active, parent);
    copy.tag = tag;
    copy.layer = layer;
    copy._localPosition = _localPosition;
    copy._localRotation = _localRotation;
    copy._localScale = _localScale;
    for (const auto& component : _components) component->CopyTo(copy);
    for (const auto& child : _children) child->CopyUnder(&copy, child->_isActiveSelf);
    return copy;
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        DestroyAfter(*this, delay);
    } else {
        SceneTree::Current().DestroyLater(*this);
    }
}

void SceneObject::DestroyImmediately() {
    SceneTree::Current().DestroyNow(*this);
}

void SceneObject::KeepAcrossLoads() {
    SetParent(nullptr);
    // Set after `SetParent`, which clears it when the object really moves.
    _isKept = true;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (_isActiveSelf == active) return;
    _isActiveSelf = active;
    RefreshActive();
}

// While a scene is being built, a root that is not kept counts as having a hidden parent, so
// nothing under it wakes. Components are only collected here, since their callbacks may change the
// lists being walked.
void SceneObject::UpdateActive(std::vector<Component*>& affected) {
    const bool isAboveActive = _parent ? _parent->_isActiveInHierarchy : _isKept || !SceneTree::Current().IsBuilding();
    const bool active = _isActiveSelf && isAboveActive;
    // What is below depends on this value and its own flags, so when this is unchanged the subtree
    // is up to date already.
    if (active == _isActiveInHierarchy) return;
    _isActiveInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->UpdateActive(affected);
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    UpdateActive(affected);
    SceneTree::Synchronize(affected);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* const newParent = parent.GetHandle().IsEmpty() ? nullptr : &*parent;
    if (newParent == _parent || _isDestroying) return;
    if (newParent && newParent->IsInside(*this)) throw Error("Cannot put {} inside itself", Path());

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Detach` finds the list through the old `_parent`, so it has to run before that changes.
    std::unique_ptr<SceneObject> owned = Detach();
    _parent = newParent;
    _isKept = false;
    GetSiblings().push_back(std::move(owned));
    MarkMoved();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent that is scaled to nothing no scale would do, so the object keeps its own.
        const Vec3 above = _parent ? _parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. The plain
        // write is enough because the object is still marked as moved.
        for (int axis = 0; axis < 3; ++axis)
            if (above[axis] != 0) _localScale[axis] = scale[axis] / above[axis];
    }
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged(keep);
    RefreshActive();
}

bool SceneObject::IsInside(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsInside(ancestorOrSelf));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return *child;
        if (Ref<SceneObject> found = child->Find(name)) return found;
    }
    return nullptr;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
    return _parent ? _parent->_children : SceneTree::Current()._roots;
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    const auto found = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    if (found == siblings.end()) throw Error("{} has been destroyed", _name);
    return static_cast<int>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> owned = Detach();
    Siblings& siblings = GetSiblings();
    // The object is out of the list by now, so the index counts places among the others: with
    // three siblings in all, the largest int is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(owned));
}

// The caller must store the result, as dropping it frees the object and all below it. `_parent`
// stays, so `SetSiblingIndex` finds the same list again.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

void SceneObject::Adopt(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    component->OnAdded();
    component->Synchronize();
}

// The object where the search starts is never skipped for being hidden; only those below it are,
// each by its own flag.
Component* SceneObject::FindComponent(ComponentTest test, Search search) const {
    for (const auto& component : _components)
        if (test(*component)) return component.get();
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_isActiveSelf) continue;
        if (Component* found = child->FindComponent(test, search)) return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::FindComponents(ComponentTest test, Search search) const {
    std::vector<Component*> found;
    CollectComponents(test, search, found);
    return found;
}

void SceneObject::CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const {
    for (const auto& component : _components)
        if (test(*component)) found.push_back(component.get());
    for (const auto& child : _children)
        if (search == Search::IncludeInactive || child->_isActiveSelf) child->CollectComponents(test, search, found);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // `SetRotation` and `InverseTransformPoint` use the conjugate as the inverse, which holds only
    // for unit length.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn off: 120 degrees in the world, under a parent turned by 90 about the
    // same axis, becomes 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Quat SceneObject::Rotation() const {
    LocalToWorld();
    return _rotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

// Undoes one level after another from the root down, since a matrix with a zero scale has no
// inverse. With position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// Only a recomputation raises the count, so several moves between two reads add one.
std::uint32_t SceneObject::TransformVersion() const {
    LocalToWorld();
    return _transformVersion;
}

const Mat4& SceneObject::LocalToWorld() const {
    // An unmarked object has no marked ancestor, so the cached matrix is still current.
    if (!_hasMoved) return _localToWorld;
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    ++_transformVersion;
    _hasMoved = false;
    return _localToWorld;
}

// Whatever is under a moved object is marked too, so the walk can stop at the first mark.
void SceneObject::MarkMoved() {
    if (_hasMoved) return;
    _hasMoved = true;
    for (const auto& child : _children) child->MarkMoved();
}

}  // namespace engine
