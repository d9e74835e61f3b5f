/*
 * Chooses among virtual cameras by name. `Cams` maps names to cameras, filled from the children at
 * start and by AddCameraOutSource; opening one looks it up through Registered and lets Raise give
 * it priority 11 and the others 10. The two-camera drift is an endless tween sequence that calls
 * OpenCamera in turn, so it must be cancelled before another camera can stay open. Zooming acts on
 * `ActiveCam`, which the timed OpenCamera sets.
 */
#include "merge/road/CameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace merge {
namespace {

constexpr const char* kDriftId = "SequencedCameraBlend";
constexpr int kOpenPriority = 11;
constexpr int kIdlePriority = 10;

}  // namespace

void CameraManager::OnCreate() {
    // The first manager created stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void CameraManager::OnStart() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<VirtualCamera> camera = child->Get<VirtualCamera>();
        if (!camera) continue;
        CamsList.push_back({child->Name(), camera});
        // With a shared name the first camera keeps its place in `Cams`, while `CamsList` holds
        // both.
        if (!Cams.emplace(child->Name(), camera).second) Log::Error("Two cameras are named \"{}\"", child->Name());
    }
    // After the loop, since the cameras must be registered before the drift looks them up.
    if (openOnStartSequencedCamera) PlaySeqCamera();
}

void CameraManager::OpenCamera(const std::string& CameraName, float Time, CameraEaseStates CameraEase) {
    const Ref<VirtualCamera> camera = Registered(CameraName);
    if (!camera) return;
    // The blend is set before the priorities change, so that it applies to this switch.
    Brain->defaultBlend.time = Time;
    Brain->defaultBlend.style = CameraEase;
    ActiveCam = camera;
    Raise(camera);
}

void CameraManager::OpenCamera(const std::string& CameraName) {
    if (const Ref<VirtualCamera> camera = Registered(CameraName)) Raise(camera);
}

void CameraManager::SequencedCameraBlend(const std::string& firstCameraName, float waitTimeFirstCam,
                                         const std::string& secondCameraName, float waitTimeSecondCam, float seconds,
                                         CameraEaseStates ease) {
    // The lambdas copy the names, as the references may be gone when a later step runs. A blend
    // runs inside the wait that follows it: with a wait of 5 and a blend of 2 seconds, the camera
    // rests for 3.
    tween::Sequence(this)
        .Id(kDriftId)
        .Call([=, this] { OpenCamera(firstCameraName, seconds, ease); })
        .Wait(waitTimeFirstCam)
        .Call([=, this] { OpenCamera(secondCameraName, seconds, ease); })
        .Wait(waitTimeSecondCam)
        .Loops(tween::kForever);
}

void CameraManager::PlaySeqCamera() {
    SequencedCameraBlend(firstCamName, firstCamWaitTime, secondCamName, secondCamWaitTime, blendTime, easeStates);
}

void CameraManager::CencelSequencedCameraBlend(const std::string& defaultCamName, float seconds,
                                               CameraEaseStates ease) {
    // First, or the loop's next step would take the view from the default camera.
    tween::Kill(kDriftId);
    OpenCamera(defaultCamName, seconds, ease);
}

void CameraManager::AddCameraOutSource(Ref<VirtualCamera> camera) {
    // Does nothing if the name is taken.
    Cams.emplace(camera->Object().Name(), camera);
}

void CameraManager::DeleteCamera(Ref<VirtualCamera> camera) {
    Cams.erase(camera->Object().Name());
}

void CameraManager::SetFollow(const std::string& CameraName, Ref<SceneObject> ObjectTransform) {
    if (const Ref<VirtualCamera> camera = Registered(CameraName)) camera->follow = ObjectTransform;
}

void CameraManager::SetLookAt(const std::string& CameraName, Ref<SceneObject> ObjectTransform) {
    if (const Ref<VirtualCamera> camera = Registered(CameraName)) camera->lookAt = ObjectTransform;
}

void CameraManager::ZoomInCamera(float ZoomIn, float time) {
    const Ref<CameraRecomposer> lens = ActiveCam->Object().Get<CameraRecomposer>();
    // `ZoomIn` is the zoom scale to end at, not a factor on the present one.
    tween::To(
        lens, [lens] { return lens->zoomScale; }, [lens](float zoom) { lens->zoomScale = zoom; }, ZoomIn, time)
        .Ease(Ease::OutCubic);
}

Ref<Camera> CameraManager::GetMainCamData() const {
    return Brain->Object().Get<Camera>();
}

void CameraManager::OpenOverlayParticles(const std::vector<core::OverlayParticleTypes>& types) {
    for (const core::OverlayParticleTypes type : types) {
        // The type's number is the index, so `overlayParticles` must follow the enum's order.
        const Ref<ParticleSystem> particles = At(overlayParticles, static_cast<int>(type));
        particles->Object().SetActive(true);
        particles->Play();
    }
}

void CameraManager::CloseOverlayParticles(const std::vector<core::OverlayParticleTypes>& types) {
    for (const core::OverlayParticleTypes type : types) {
        const Ref<ParticleSystem> particles = At(overlayParticles, static_cast<int>(type));
        particles->Object().SetActive(false);
        particles->Stop();
    }
}

Ref<VirtualCamera> CameraManager::Registered(const std::string& name) const {
    const auto found = Cams.find(name);
    // A null entry counts as missing; callers take the null result as a sign to do nothing.
    if (found != Cams.end() && found->second) return found->second;
    Log::Error("There is no camera named \"{}\"", name);
    return nullptr;
}

void CameraManager::Raise(Ref<VirtualCamera> chosen) {
    for (const auto& [name, camera] : Cams)
        if (camera) camera->priority = camera == chosen ? kOpenPriority : kIdlePriority;
}

}  // namespace merge
