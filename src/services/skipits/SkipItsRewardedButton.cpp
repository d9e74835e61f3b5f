/*
 * Keeps the button and its views in step with whether a skip-it can be spent, refreshing on
 * enabling and after each change of the amount or the lock.
 */
#include "services/skipits/SkipItsRewardedButton.h"

#include "engine/ui/Graphic.h"
#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsRewardedButton::OnCreate() {
    if (!_customClaimReward) _buttonCached->onClick.Add(this, [this] { SkipItsController::Use(_rvLocation); });
    SkipItsController::OnAmountChanged.Add(this, [this](int) { Refresh(); });
    SkipItsController::OnUseLockChanged.Add(this, [this](bool) { Refresh(); });
}

void SkipItsRewardedButton::Refresh() {
    const bool isAvailable = SkipItsController::IsAvailable();
    // With none left, a tap still reaches Use, which raises OnNotEnough; while locked, Use ignores
    // it.
    const bool isInteractable = isAvailable || _viewUnavailable;
    _buttonCached->SetInteractable(isInteractable);
    if (const auto graphic = _buttonCached->Object().Get<ui::Graphic>()) graphic->catchesHits = isInteractable;

    if (_viewUnavailable) _viewUnavailable->SetActive(!isAvailable);
    if (_rewardedVideoButtonToDisable) _rewardedVideoButtonToDisable->SetActive(!isAvailable);
    _viewAvailable->SetActive(isAvailable);
}

}  // namespace services
