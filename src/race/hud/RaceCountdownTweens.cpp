/*
 * Plays the countdown from the counts that RaceController reports: 3 brings the lights and numbers
 * in, 2 and 1 punch them, and 0 sends them away. DisplayCount drives the two halves separately,
 * each behind its own flag. OnStart has to run before the first count, because it hides both
 * halves and stores where the light holder belongs.
 */
#include "race/hud/RaceCountdownTweens.h"

#include "race/flow/RaceController.h"

namespace race {
namespace {

constexpr int kFirstCount = 3;
constexpr int kGreenLight = 3;
constexpr float kAppearSeconds = 0.3f;

}  // namespace

void RaceCountdownTweens::DisplayCount(int count) {
    if (doLightAnimation) {
        SwitchLights(count);
        AnimateLights(count);
    }
    if (doCountdownAnimation) AnimateNumbers(count);
}

void RaceCountdownTweens::OnCreate() {
    RaceController::OnCountdown.Add(this, &RaceCountdownTweens::DisplayCount);
}

void RaceCountdownTweens::OnStart() {
    numbersParent->SetActive(false);
    lightHolder->SetActive(false);
    // Read before any tween moves the holder, since this is the spot it returns to at 3.
    _lightHolderPosition = lightHolder->LocalPosition();
    for (int i = 0; i < Count(lights); ++i) At(lights, i)->SetActive(i == 0);
}

void RaceCountdownTweens::OnDestroy() {
    for (const auto& each : {_lightMove, _lightPunch, _numbersPunch, _numbersFade, _numbersRing, _numbersScale})
        each.Kill();
}

void RaceCountdownTweens::SwitchLights(int count) {
    if (count == 0) {
        for (int i = 0; i < Count(lights); ++i) At(lights, i)->SetActive(i == kGreenLight);
    } else if (count > 0 && count <= kFirstCount) {
        // Counts 3, 2 and 1 light indices 0, 1 and 2. Earlier lights stay on until 0 leaves just
        // the green one at index 3.
        At(lights, kFirstCount - count)->SetActive(true);
    }
}

void RaceCountdownTweens::AnimateLights(int count) {
    const Vec3 offscreen = lightOffscreen->LocalPosition();
    if (count == kFirstCount) {
        lightHolder->SetLocalPosition(offscreen);
        lightHolder->SetActive(true);
        _lightMove = tween::LocalMove(lightHolder, _lightHolderPosition, kAppearSeconds).Ease(Ease::OutBack);
        return;
    }
    // Ends a punch that is still running, so that two do not fight over the holder's scale.
    _lightPunch.Kill();
    _lightPunch = Punch(*lightHolder, punchScaleStrength);
    if (count == 0)
        _lightMove = tween::LocalMove(lightHolder, offscreen, leaveDuration).Delay(waitBeforeLeave).Ease(Ease::InBack);
}

void RaceCountdownTweens::AnimateNumbers(int count) {
    numberText->SetText(count == 0 ? "GO!" : std::to_string(count));
    _numbersRing.Kill();
    // Odd counts turn the ring to 90 degrees and even ones back to 0, so it moves at every step
    // from 3 to 0.
    _numbersRing = tween::LocalRotate(ringTransform, {0, 0, count % 2 ? 90 : 0}, 0.95f).Ease(Ease::OutCubic);

    if (count == kFirstCount) {
        numberCanvasGroup->SetAlpha(0);
        numbersParent->SetActive(true);
        _numbersFade = tween::Fade(numberCanvasGroup, 1, kAppearSeconds);
        return;
    }
    _numbersPunch.Kill();
    // The flipped sign punches the number inward while the light holder is punched outward.
    _numbersPunch = Punch(*numberTransform, -punchScaleStrength);
    if (count == 0) {
        _numbersFade = tween::Fade(numberCanvasGroup, 0, kAppearSeconds).Delay(waitBeforeLeaveNumbers);
        // Shares its delay with the fade, so the numbers swell as they vanish.
        _numbersScale = tween::Scale(numbersParent, 1.3f, leaveDuration).Delay(waitBeforeLeaveNumbers);
        Punch(*ringTransform, punchScaleStrength);
    }
}

tween::Tween RaceCountdownTweens::Punch(SceneObject& object, float strength) const {
    return tween::PunchScale(object, Vec3(strength), punchScaleDuration, /*vibrato=*/1);
}

}  // namespace race
