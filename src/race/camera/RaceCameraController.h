#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "race/camera/RaceCameraBehaviour.h"
#include "race/camera/RaceCameraConfig.h"

namespace race {

class RaceCameraView;

/// A shake that fades out.
struct RaceCameraShakeData {
    /// Where in the noise each axis reads.
    float perlinNoiseXForXAxis = 0;
    float perlinNoiseXForYAxis = 0;
    float frequency = 0;
    float amplitude = 0;
    /// In game time.
    double activationTime = 0;
    float duration = 0;
};

/// Follows the player's car, changes its framing with jumps, boosts and the finish, and shakes when asked.
class RaceCameraController : public Component {
public:
    /// With the ids of the two behaviours, once a blend between them is complete.
    static inline StaticEvent<const std::string&, const std::string&> OnTransitionEnd;

    /// Shakes the camera. While shakes overlap, the latest is the one seen.
    static void AddPerlinNoise(float xForPerlinX, float xForPerlinY, float amplitude, float frequency, float duration);
    /// Where the rig stands: at the car that it follows.
    static Vec3 CameraPosition();

    std::shared_ptr<RaceCameraConfig> _config;
    Ref<RaceCameraView> _cameraView;

    const std::string& CurrentBehaviourId() const { return _currentBehaviourId; }

protected:
    /// Before the widgets that turn to face the camera.
    int ExecutionOrder() const override { return -5; }
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void ListenToBoosters();
    void FollowPlayer();
    void ListenToJumps();
    void StopListeningToJumps();
    void OnPlayerJumped();
    void OnPlayerLanded(float impactPower);
    void OnCarFinished(RaceCarController& car, int place);
    void ActivateBehaviour(const std::string& id, bool fromAny = false);

    void Blend();
    void Shake();
    void Apply();

    static inline Ref<RaceCameraView> _viewStatic;
    static inline ClassWide<std::vector<RaceCameraShakeData>> _shakeData;

    std::map<std::string, RaceCameraBehaviour> _behaviours;
    Ref<RaceCarController> _previousFollowedCar;
    Ref<RaceCarController> _currentFollowedCar;
    RaceCameraStateData _cameraState;
    std::string _lastBehaviourId;
    std::string _currentBehaviourId;
    bool _canSwitchBehaviours = false;

    RaceCameraBehaviourTransition _lastTransition;
    bool _inTransition = false;
    double _transitionStartTime = 0;
    bool _transitionToDifferentCar = false;
};

}  // namespace race
