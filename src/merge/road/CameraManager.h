#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/assets/OverlayParticleTypes.h"
#include "engine/camera/CameraBlend.h"
#include "merge/Prelude.h"

namespace engine {
class Camera;
class CameraBrain;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace merge {

/// `Cut`, `EaseInOut`, `EaseIn`, `EaseOut`, `HardIn`, `HardOut`, `Linear` or `Custom`.
using CameraEaseStates = BlendStyle;

struct StructCam {
    std::string Key;
    Ref<VirtualCamera> Value;
};

/// Switches the view between the virtual cameras that are its children, by their objects' names. A name that isn't
/// registered is logged as an error and changes nothing.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> instance;

    Ref<CameraBrain> Brain;
    std::map<std::string, Ref<VirtualCamera>> Cams;
    /// The children, as found at the start.
    std::vector<StructCam> CamsList;
    /// The last one opened with a blend.
    Ref<VirtualCamera> ActiveCam;

    Ref<SceneObject> overlayCameraHolder;
    /// By `OverlayParticleTypes`.
    std::vector<Ref<ParticleSystem>> overlayParticles;

    /// The drift that `PlaySeqCamera` starts, in seconds.
    bool openOnStartSequencedCamera = false;
    std::string firstCamName;
    float firstCamWaitTime = 0;
    std::string secondCamName;
    float secondCamWaitTime = 0;
    float blendTime = 0;
    CameraEaseStates easeStates = CameraEaseStates::Cut;

    void OpenCamera(const std::string& CameraName, float Time, CameraEaseStates CameraEase);
    /// With whatever blend was last used.
    void OpenCamera(const std::string& CameraName);

    /// Goes back and forth between two cameras until it is cancelled.
    void SequencedCameraBlend(const std::string& firstCameraName, float waitTimeFirstCam,
                              const std::string& secondCameraName, float waitTimeSecondCam, float blendTime,
                              CameraEaseStates ease);
    void PlaySeqCamera();
    void CencelSequencedCameraBlend(const std::string& defaultCamName, float blendTime, CameraEaseStates ease);

    /// Registers a camera that was made elsewhere, unless its name is taken.
    void AddCameraOutSource(Ref<VirtualCamera> camera);
    void DeleteCamera(Ref<VirtualCamera> camera);
    void SetFollow(const std::string& CameraName, Ref<SceneObject> ObjectTransform);
    void SetLookAt(const std::string& CameraName, Ref<SceneObject> ObjectTransform);

    /// Both tween the zoom scale of `ActiveCam`'s recomposer.
    void ZoomInCamera(float ZoomIn, float time);
    void ZoomOutCamera(float ZoomOut, float time) { ZoomInCamera(ZoomOut, time); }

    /// The camera that carries the brain, and with it the stack of overlays.
    Ref<Camera> GetMainCamData() const;
    void OverlayCameraHolderSetActive(bool active) { overlayCameraHolder->SetActive(active); }
    void OpenOverlayParticles(const std::vector<core::OverlayParticleTypes>& types);
    void CloseOverlayParticles(const std::vector<core::OverlayParticleTypes>& types);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<VirtualCamera> Registered(const std::string& name) const;
    void Raise(Ref<VirtualCamera> chosen);
};

}  // namespace merge
