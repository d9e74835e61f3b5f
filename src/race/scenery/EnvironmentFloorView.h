#pragma once

#include "engine/render/MeshRenderer.h"
#include "race/Prelude.h"

namespace race {

/// The ground or the water under a whole track: a unit square in its own x and y, laid flat.
class EnvironmentFloorView : public Component {
public:
    Ref<SceneObject> _transform;
    Ref<MeshRenderer> _meshRenderer;

    void Initialize(Vec3 position, Vec3 scale, MaterialPtr material) {
        _transform->SetPosition(position);
        _transform->SetLocalScale(scale);
        _meshRenderer->SetSharedMaterial(std::move(material));
    }
};

}  // namespace race
