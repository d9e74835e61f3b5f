#pragma once

#include <vector>

#include "legacy/Prelude.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace legacy {

class HitableObjectChild;

/// A group of knockable pieces. It shows the effect of their hits, and sets them up again when it is disabled.
class HitableObjectParent : public Component {
public:
    std::vector<Ref<HitableObjectChild>> childObjects;
    /// A hit leaves a copy of `prtcl` at `particleTransform`.
    bool enableParticle = false;
    /// A hit plays `prtcl` itself, which `stackCam` draws over the view.
    bool enableCameraStack = false;
    Ref<Camera> stackCam;
    Ref<SceneObject> particleTransform;
    Ref<ParticleSystem> prtcl;

    void CloseObject(SceneObject& object) { object.SetActive(false); }
    void InstatiateParticle();
    void GetChildObjects();
    void ResetObjects();

private:
    void OnCreate() override { GetChildObjects(); }
    void OnDisable() override { ResetObjects(); }
    void PlayOverTheView();
    void LeaveCopy();
};

}  // namespace legacy
