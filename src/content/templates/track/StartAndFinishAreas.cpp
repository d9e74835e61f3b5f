#include "content/models/world/TrackEffects.h"
#include "content/templates/track/TrackResources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"

namespace content {
namespace {

Ref<SceneObject> BuildStartArea(SceneObject& root) {
    root.Add<MeshRenderer>(furniture::StartGantry());
    return root;
}

Ref<SceneObject> BuildFinishArea(SceneObject& root) {
    root.Add<MeshRenderer>(furniture::FinishGantry());
    return root;
}

}  // namespace

void DefineStartAndFinishAreas() {
    Resources<Template<>>::Define({"StartArea", BuildStartArea});
    Resources<Template<>>::Define({"StartAreaOnLoop", BuildStartArea});
    Resources<Template<>>::Define({"FinishArea", BuildFinishArea});
    Resources<Template<ParticleSystem>>::Define({"Fireworks", furniture::AddFireworks});
}

}  // namespace content
