#pragma once

#include "legacy/race/cars/CarBase.h"

namespace engine::ui {
class FloatingJoystick;
class Image;
}  // namespace engine::ui

namespace legacy {

class CameraRecomposerChanger;
class RacePlayerBuilder;
class RocketBehaviour;

/// The player's car: it speeds up while the screen is held, is steered by a joystick and uses the power-ups.
class PlayerCarVantor : public CarBase {
public:
    Ref<ui::FloatingJoystick> floationgJoystick;
    float normalizeSpeed = 0;
    /// The saved top speed, which scales the speedometer.
    float mphValue = 0;
    float moveInput = 0;
    float turnInput = 0;
    int myPlacement = 1;

    bool isNOSActive = false;
    float nosTime = 3;
    Ref<SceneObject> NOSParticle;
    bool isShieldActive = false;
    float shieldTime = 3;
    Ref<SceneObject> ShieldParticle;

    Ref<ui::Image> mphFillImage;
    Ref<ui::Label> mphTXT;
    Ref<ui::Label> canvasPlacementTXT;
    /// Flashes when a rival rams the car.
    Ref<SceneObject> hitCanvas;
    Ref<RacePlayerBuilder> playerBuilder;
    Ref<CameraRecomposerChanger> cameraRecomposerChanger;
    Template<RocketBehaviour> prfRocketBehavior;

    void Init(Ref<SceneObject> slot) override;
    void CrushGround() override;
    void Hitted(Vec3 hittedDirection, float forceStrength) override;
    void UpdatePlacement(int placement) override;

    /// Sparks where the car has bumped a rival.
    void HitEnemy(Vec3 hitPoint);
    /// Fires at the car one place ahead, if there is one.
    void UseRocket();
    /// These two are ignored while they last. The shield only keeps off bad force fields.
    void UseNOS();
    void UseShield();
    /// Does nothing: coins on the track are worth nothing.
    void GetMoney() {}

    void SetCameraZoomValue(float zoomValueFrom, float zoomValueTo, float duration, Ease ease);
    void UpdateMPHAndFillRate();

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void EndNOS();
};

}  // namespace legacy
