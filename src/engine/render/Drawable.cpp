/*
 * Keeps the engine's list of enabled drawables, and decides which materials each one uses and
 * whether a view shows it. Enabling adds a drawable to the list and disabling takes it out, with
 * `_placeInAll` saving a search. The constructor and setters replace a null material with the
 * shared plain one, so there is at least one slot to read.
 */
#include "engine/render/Drawable.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct Drawables : System {
    std::vector<Drawable*> enabled;
    MaterialPtr plainMaterial = Material::Create({.name = "Plain"});
};

Drawables& Registry() {
    return Engine::Current().Get<Drawables>();
}

MaterialPtr OrPlain(MaterialPtr material) {
    return material ? std::move(material) : Registry().plainMaterial;
}

}  // namespace

Drawable::Drawable(MaterialPtr material) : _materials{OrPlain(std::move(material))} {}

const std::vector<Drawable*>& Drawable::All() {
    return Registry().enabled;
}

void Drawable::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    // An empty list gets one null slot, which the loop below turns into the plain material;
    // `OwnMaterial` needs a first slot.
    if (_materials.empty()) _materials.emplace_back();
    for (MaterialPtr& material : _materials) material = OrPlain(material);
}

void Drawable::SetSharedMaterial(MaterialPtr material, int slot) {
    At(_materials, slot) = OrPlain(std::move(material));
}

const MaterialPtr& Drawable::OwnMaterial() {
    // The two differ before the first copy and after a setter has put another material in the
    // slot, and then a new copy is made.
    if (_ownMaterial.lock() != _materials.front()) SetOwnMaterial(_materials.front());
    return _materials.front();
}

void Drawable::SetOwnMaterial(MaterialPtr material) {
    // The weak pointer recognises the copy without keeping it alive once the slot lets go of it.
    _ownMaterial = _materials.front() = OrPlain(std::move(material))->Clone();
}

bool Drawable::IsSeenIn(const View& view) const {
    if (!view.Shows(Object().layer)) return false;
    const Bounds bounds = WorldBounds();
    const auto isFogged = [](const MaterialPtr& material) { return material->Settings().isFogged; };
    // Fog hides a drawable only if every material is fogged; a single unfogged one would still
    // show through.
    return view.Sees(bounds) && !(view.IsLostInFog(bounds) && std::ranges::all_of(_materials, isFogged));
}

bool Drawable::IsVisible() const {
    const auto sees = [this](const Ref<Camera>& camera) { return IsSeenIn(camera->GetView()); };
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::Rendering(), sees);
}

void Drawable::OnEnable() {
    std::vector<Drawable*>& enabled = Registry().enabled;
    // Read before the push, when the size is the index this drawable is about to get.
    _placeInAll = enabled.size();
    enabled.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& enabled = Registry().enabled;
    // The last drawable fills the gap: disabling B in A, B, C, D leaves A, D, C with D's place now
    // 1. Its place must be updated before the pop, and the steps also hold when this one is itself
    // the last.
    enabled.back()->_placeInAll = _placeInAll;
    enabled[_placeInAll] = enabled.back();
    enabled.pop_back();
}

}  // namespace engine
