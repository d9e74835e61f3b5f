/*
 * Plays the effect of a hit in up to two ways, over the view or as a copy left in the scene, and
 * restores the pieces that were collected at creation.
 */
#include "legacy/race/track/HitableObjectParent.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "legacy/race/track/HitableObjectChild.h"
#include "merge/road/CameraManager.h"

namespace legacy {
namespace {

constexpr float kOverlaySeconds = 4;
constexpr float kCopySeconds = 3;

}  // namespace

void HitableObjectParent::InstatiateParticle() {
    if (enableCameraStack) PlayOverTheView();
    if (enableParticle) LeaveCopy();
}

void HitableObjectParent::PlayOverTheView() {
    const Ref<Camera> view = merge::CameraManager::instance->GetMainCamData();
    view->stack.push_back(stackCam);
    prtcl->Play();
    // The view owns the wait, since it outlives the map.
    tween::After(view, kOverlaySeconds, [view, overlay = stackCam] {
        // Each hit pushes an entry and its own wait removes one, so two hits within four seconds
        // leave the overlay up until the second wait ends. The search allows for an entry that has
        // already gone.
        if (const auto entry = std::ranges::find(view->stack, overlay); entry != view->stack.end())
            view->stack.erase(entry);
    });
}

void HitableObjectParent::LeaveCopy() {
    // Copied so that `prtcl` stays available for later hits, while each copy destroys itself after
    // three seconds.
    SceneObject& copy = prtcl->Object().Copy();
    copy.SetParent(particleTransform, Keep::Local);
    copy.SetActive(true);
    copy.Destroy(kCopySeconds);
}

void HitableObjectParent::GetChildObjects() {
    // Direct children only. It appends, so a second call would list each piece twice.
    for (const Ref<SceneObject>& child : Object().Children())
        if (const auto piece = child->Get<HitableObjectChild>()) childObjects.push_back(piece);
}

void HitableObjectParent::ResetObjects() {
    for (const Ref<HitableObjectChild>& piece : childObjects) {
        // A piece may have been destroyed since it was collected.
        if (!piece) continue;
        SceneObject& object = piece->Object();
        // Only pieces with a body are put back in their pose; the others are just shown again. The
        // speeds are cleared so that a restored piece doesn't drift off.
        if (const Ref<Rigidbody> body = object.Get<Rigidbody>()) {
            body->velocity = body->angularVelocity = {};
            body->constraints = {};
            object.SetLocalPosition(piece->objectLocalPosition);
            object.SetLocalRotation(Euler(piece->objectEulerLocalRotation));
        }
        object.SetActive(true);
    }
}

}  // namespace legacy
