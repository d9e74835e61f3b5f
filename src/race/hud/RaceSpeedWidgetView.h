#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/hazards/BoosterEffect.h"

namespace race {

struct RaceSpeedometerConfig : ConfigAsset {
    SpritePtr backgroundDefault;
    SpritePtr backgroundOverflow;
    SpritePtr backgroundLimited;
    /// How full the dial is at the speed cap.
    float fillAmountDefault = 0.9f;
    float fillAmountBoosterAccelerate = 1;
    float fillAmountBoosterDecelerate = 0.8f;
    Color speedLabelColorDefault;
    Color speedLabelColorMaxSpeed;
    Color speedLabelColorBoosterAccelerate;
    Color speedLabelColorBoosterDecelerate;
    float maxSpeedPulseAmplitude = 0.2f;
    /// Radians a second.
    float maxSpeedPulseFrequency = 10;
    float maxSpeedLerpSpeed = 10;
};
BOOST_DESCRIBE_STRUCT(RaceSpeedometerConfig, (),
                      (backgroundDefault, backgroundOverflow, backgroundLimited, fillAmountDefault,
                       fillAmountBoosterAccelerate, fillAmountBoosterDecelerate, speedLabelColorDefault,
                       speedLabelColorMaxSpeed, speedLabelColorBoosterAccelerate, speedLabelColorBoosterDecelerate,
                       maxSpeedPulseAmplitude, maxSpeedPulseFrequency, maxSpeedLerpSpeed))

/// The speedometer beside the player's car, with a pulsing tag for top speed, a boost or a slow pad.
class RaceSpeedWidgetView : public Component {
public:
    std::shared_ptr<RaceSpeedometerConfig> _config;
    /// Its forward points away from the camera.
    Ref<SceneObject> _transformCached;
    Ref<ui::Label> _label;
    Ref<ui::Image> _backgroundImage;
    Ref<ui::Image> _fillImage;
    Ref<SceneObject> _maxSpeedLabel;
    Ref<SceneObject> _turboLabel;
    Ref<SceneObject> _slowedLabel;

    void Initialize(Ref<RaceCarController> car, Ref<SceneObject> camera);

private:
    void OnLateUpdate() override;

    void OnBoosterActivated(const BoosterEffect& effect);
    void OnBoosterDeactivated(const BoosterEffect& effect);
    void ShowSpeed();
    void ShowDial(float fullAmount, const SpritePtr& background);
    void PulseTags();

    /// The number shown at the car's top speed.
    float _maxDisplayedSpeed = 0;
    Ref<RaceCarController> _car;
    Ref<SceneObject> _cameraTransform;
    EBoosterType _affectedByBooster = EBoosterType::None;
};

}  // namespace race
