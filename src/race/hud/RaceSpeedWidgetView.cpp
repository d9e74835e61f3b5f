/*
 * Turns a car's speed into a number and a dial, and lets a boost or a slowdown change their look.
 * Initialize supplies the car and camera that OnLateUpdate reads, so it must come first. The
 * booster events store which effect is active, and ShowSpeed and PulseTags act on that state frame
 * by frame.
 */
#include "race/hud/RaceSpeedWidgetView.h"

#include "core/DataManager.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"
#include "race/hazards/BoostersController.h"

namespace race {

void RaceSpeedWidgetView::Initialize(Ref<RaceCarController> car, Ref<SceneObject> camera) {
    _car = car;
    _cameraTransform = camera;
    const int engineLevel = core::CurrentItems()->GetHighestItemLevelByType(core::ItemType::Engine);
    // The engine's level changes only the displayed top speed here. The car's own maxSpeed stays
    // as it is.
    _maxDisplayedSpeed =
        car->config->displayedSpeed + BonusForLevel(car->config->engineLevelDisplayedSpeedChange, engineLevel);
    BoostersController::OnBoosterActivated.AddOnce(this, &RaceSpeedWidgetView::OnBoosterActivated);
    BoostersController::OnBoosterDeactivated.AddOnce(this, &RaceSpeedWidgetView::OnBoosterDeactivated);
}

void RaceSpeedWidgetView::OnLateUpdate() {
    _transformCached->SetRotation(LookRotation(_transformCached->Position() - _cameraTransform->Position()));
    ShowSpeed();
    PulseTags();
}

void RaceSpeedWidgetView::OnBoosterActivated(const BoosterEffect& effect) {
    const EBoosterType type = effect.config->type;
    if (effect.affectedCar != _car || !effect.config->applyEffects) return;
    if (type != EBoosterType::Accelerate && type != EBoosterType::Decelerate) return;

    _affectedByBooster = type;
    // Set once here, because ShowSpeed leaves the label's colour alone while a booster is active.
    _label->SetColor(type == EBoosterType::Accelerate ? _config->speedLabelColorBoosterAccelerate
                                                      : _config->speedLabelColorBoosterDecelerate);
}

void RaceSpeedWidgetView::OnBoosterDeactivated(const BoosterEffect& effect) {
    // The colour needs no reset: with None stored, ShowSpeed picks it again in the next late
    // update.
    if (effect.affectedCar == _car) _affectedByBooster = EBoosterType::None;
}

void RaceSpeedWidgetView::ShowSpeed() {
    // Scales the share of maxSpeed to the displayed range: 25 of 50, with a displayed top of 200,
    // gives 100.
    _label->SetText(std::to_string(RoundToInt(_car->Velocity() / _car->config->maxSpeed * _maxDisplayedSpeed)));

    if (_affectedByBooster == EBoosterType::Accelerate) {
        ShowDial(_config->fillAmountBoosterAccelerate, _config->backgroundOverflow);
    } else if (_affectedByBooster == EBoosterType::Decelerate) {
        ShowDial(_config->fillAmountBoosterDecelerate, _config->backgroundLimited);
    } else {
        ShowDial(_config->fillAmountDefault, _config->backgroundDefault);
        _label->SetColor(_car->VelocityNormalized() >= 1 ? _config->speedLabelColorMaxSpeed
                                                         : _config->speedLabelColorDefault);
    }
}

void RaceSpeedWidgetView::ShowDial(float fullAmount, const SpritePtr& background) {
    // With the default fill of 0.9, a normalized speed of 0.5 fills 0.45 of the dial.
    _fillImage->SetFillAmount(fullAmount * _car->VelocityNormalized());
    _backgroundImage->SetSprite(background);
}

// A tag eases towards the pulse while shown and towards scale 0 otherwise, so it grows and shrinks
// instead of popping. An amplitude of 0.2 swings the target between 0.8 and 1.2.
void RaceSpeedWidgetView::PulseTags() {
    const auto wave = static_cast<float>(std::sin(Time::Now() * _config->maxSpeedPulseFrequency));
    const float pulse = 1 + _config->maxSpeedPulseAmplitude * wave;
    const auto show = [&](SceneObject& tag, bool isShown) {
        tag.SetLocalScale(
            Lerp(tag.LocalScale(), Vec3(isShown ? pulse : 0), _config->maxSpeedLerpSpeed * Time::Delta()));
    };

    // A margin of 1 counts as top speed, so the tag doesn't wait for maxSpeed to be reached
    // exactly.
    const bool isFlatOut = _car->Velocity() >= _car->config->maxSpeed - 1;
    show(*_maxSpeedLabel, isFlatOut && _affectedByBooster == EBoosterType::None);
    show(*_turboLabel, _affectedByBooster == EBoosterType::Accelerate);
    show(*_slowedLabel, _affectedByBooster == EBoosterType::Decelerate);
}

}  // namespace race
