/*
 * Offers NOS for an advert and starts the race on a refusal or a rewarded advert. `isInteractable`
 * is the lock between the two buttons: it closes while an advert is pending and opens again only
 * if the advert fails.
 */
#include "legacy/race/flow/NOSPanel.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "services/adverts/AdsManager.h"

namespace legacy {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void NOSPanel::OnCreate() {
    if (!canvasGroup) canvasGroup = Object().Get<ui::CanvasGroup>();
}

void NOSPanel::OnStart() {
    raceManager = Scenes::Find<RaceManagerVantor>();
    player = Scenes::Find<PlayerCarVantor>();
}

void NOSPanel::Fade(bool shown) {
    // The object is switched off only when the fade has ended, since an earlier switch would cut
    // the fade short.
    tween::Fade(canvasGroup, shown ? 1 : 0, kFadeSeconds).OnComplete([this, shown] { Object().SetActive(shown); });
}

void NOSPanel::NOS_RV_BTN() {
    if (!std::exchange(isInteractable, false)) return;
    // When no advert could be shown the lock is released at once, or neither button would work
    // again.
    if (!services::AdsManager::Ins()->TryShowRV("RV_Cup", this, &NOSPanel::OnRewardedAdsResult)) isInteractable = true;
}

void NOSPanel::NoThanks_BTN() {
    if (isInteractable) StartRace();
}

void NOSPanel::OnRewardedAdsResult(bool isSuccess) {
    if (!isSuccess) {
        isInteractable = true;
        return;
    }
    StartRace();
    // The race has only begun its intro here, so the boost waits until the countdown is over as
    // well.
    tween::After(this, RaceManagerVantor::kIntroSeconds + RaceManagerVantor::kCountdownSeconds,
                 [this] { player->UseNOS(); });
}

void NOSPanel::StartRace() {
    isInteractable = false;
    CloseNOSRV();
    raceManager->StartRace();
}

}  // namespace legacy
