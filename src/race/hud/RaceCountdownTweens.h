#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

/// The countdown from 3 on the screen: a bar of lights that drops in, and big numbers in a turning ring.
class RaceCountdownTweens : public Component {
public:
    bool doLightAnimation = true;
    bool doCountdownAnimation = true;

    /// One each for 3, 2 and 1, and the green one.
    std::array<Ref<SceneObject>, 4> lights;
    Ref<SceneObject> lightHolder;
    /// Its local position is where the holder hides.
    Ref<SceneObject> lightOffscreen;
    float punchScaleDuration = 0.3f;
    float punchScaleStrength = 2;
    float waitBeforeLeave = 0.5f;
    float leaveDuration = 1;

    Ref<ui::Label> numberText;
    Ref<ui::CanvasGroup> numberCanvasGroup;
    Ref<SceneObject> numbersParent;
    Ref<SceneObject> numberTransform;
    Ref<SceneObject> ringTransform;
    float waitBeforeLeaveNumbers = 1;

    void DisplayCount(int count);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SwitchLights(int count);
    void AnimateLights(int count);
    void AnimateNumbers(int count);
    tween::Tween Punch(SceneObject& object, float strength) const;

    Vec3 _lightHolderPosition;
    tween::Tween _lightMove;
    tween::Tween _lightPunch;
    tween::Tween _numbersPunch;
    tween::Tween _numbersFade;
    tween::Tween _numbersRing;
    tween::Tween _numbersScale;
};

}  // namespace race
