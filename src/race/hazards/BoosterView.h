#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/render/MeshRenderer.h"
#include "race/Prelude.h"

namespace race {

/// A pad on the road. It reports whatever is on it, at every physics step.
class BoosterView : public Component, public TriggerListener {
public:
    Event<BoosterView&, Collider&> OnInteraction;
    Ref<SceneObject> transformCached;
    Ref<MeshRenderer> _meshRendererArrows;

    void Initialize(MaterialPtr arrowsMaterial) { _meshRendererArrows->SetSharedMaterial(std::move(arrowsMaterial)); }

private:
    void OnTriggerStay(Collider& other) override { OnInteraction.Raise(*this, other); }
};

}  // namespace race
