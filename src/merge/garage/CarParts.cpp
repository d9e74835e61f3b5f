/*
 * Picks the visible parts of a car model, paints it and hangs effects on its pipes. It keeps no
 * state: CarControl passes in the objects and holds the results.
 */
#include "merge/garage/CarParts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace merge::car_parts {

void ShowOnly(const Objects& objects, int index) {
    const Ref<SceneObject> chosen = At(objects, index);
    for (const Ref<SceneObject>& object : objects) object->SetActive(object == chosen);
}

void ShowTyres(const Objects& anchors, int level) {
    // The level is used as the child index unchanged, so level 3 shows child 3.
    for (const Ref<SceneObject>& anchor : anchors) ShowOnly(anchor->Children(), level);
}

void Paint(const SceneObject& body, MaterialPtr material) {
    // The search takes in hidden objects too, so a body can be painted while it is inactive.
    body.GetInChildren<MeshRenderer>(Search::IncludeInactive)->SetSharedMaterial(std::move(material));
}

Objects AttachToExhausts(const SceneObject& body, const Template<ParticleSystem>& effect) {
    constexpr int kExhaustsChild = 1;
    Objects copies;
    for (const Ref<SceneObject>& pipe : body.Child(kExhaustsChild).Children())
        copies.emplace_back(effect.Instantiate(pipe)->Object());
    return copies;
}

}  // namespace merge::car_parts
