/*
 * Turns the player's taps and the timer's into one count, and asks the board for a box when it is
 * full. Both pass through CanFill, so count and timer stand still while the button is off or the
 * board has no room.
 */
#include "tutorial/board/TapComponent.h"

#include "core/DataManager.h"
#include "engine/render/ParticleSystem.h"
#include "tutorial/board/MergeGame.h"

namespace TutorialGarage {

void TapComponent::OnUpdate() {
    if (core::CurrentLevel().isTuttorialPlayed) return;
    if (isLerping) MoveBar();
    if (!StartTimer || !CanFill()) return;

    fillTimer -= Time::Delta();
    if (fillTimer > 0) return;
    fillTimer = fillCooldown;
    Fill();
}

void TapComponent::Click() {
    if (core::CurrentLevel().isTuttorialPlayed || !CanFill()) return;
    OnBoxTap.Raise();
    Fill();
}

void TapComponent::Fill() {
    if (++tapCounter >= kTapsPerBox) {
        _mergeGame->CreateItem();
        tapCounter = 0;
    }
    _tapParticleSystem->Emit(1);
    tapCounter_TXT->SetText(std::to_string(kTapsPerBox - tapCounter));
    // After 3 taps the label says 7 and the bar heads for 0.3.
    targetFillAmount = static_cast<float>(tapCounter) / kTapsPerBox;
    isLerping = true;
}

bool TapComponent::CanFill() const {
    return IsActive && _mergeGame->GetEmptyTile();
}

void TapComponent::MoveBar() {
    constexpr float kNearEnough = 0.01f;
    const float amount = Lerp(_tapFillImage->FillAmount(), targetFillAmount, lerpSpeed * Time::Delta());
    isLerping = std::abs(amount - targetFillAmount) >= kNearEnough;
    // A step covers just a share of the gap, so the end is set outright.
    _tapFillImage->SetFillAmount(isLerping ? amount : targetFillAmount);
}

}  // namespace TutorialGarage
