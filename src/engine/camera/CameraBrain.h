#pragma once

#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

/// Makes the `Camera` on its object show the virtual camera of the highest priority, blending when that changes.
class CameraBrain final : public Component {
public:
    /// Read when a change of camera is noticed, at the end of the frame's updates.
    CameraBlend defaultBlend;

    /// The one that is shown, or being blended to.
    Ref<VirtualCamera> ActiveCamera() const { return _active; }
    bool IsBlending() const { return _isBlending; }

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    void Direct(const std::vector<Ref<VirtualCamera>>& cameras, Vec3 shake, float seconds);
    Ref<VirtualCamera> Choose(const std::vector<Ref<VirtualCamera>>& cameras) const;
    void SwitchTo(Ref<VirtualCamera> camera);
    void FollowOutgoing();
    void Show(const CameraShot& shot, Vec3 shake) const;

    Ref<VirtualCamera> _active;
    std::optional<CameraShot> _shown;

    bool _isBlending = false;
    CameraBlend _blend;
    float _blendElapsed = 0;
    /// The camera being left keeps moving; when there is none, the blend starts from its last shot.
    Ref<VirtualCamera> _outgoing;
    CameraShot _outgoingShot;
    /// Set when a blend to `_outgoing` was cut short: that camera's own shot of the last frame. The blend then starts
    /// from where the view had got to, carried along with the camera.
    std::optional<CameraShot> _carrier;
};

}  // namespace engine
