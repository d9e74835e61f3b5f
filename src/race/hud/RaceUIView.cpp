/*
 * Runs the boost offer and reveals the rivals one at a time. A refusal, a watched advert and a
 * used skip-it all end in CloseOffer, which reports the outcome by event. ActivatePlayerHolder
 * starts the line-up, OnUpdate paces it, and EndLineUp closes it and shows the driving hint.
 */
#include "race/hud/RaceUIView.h"

#include "engine/animation/Animator.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceConfig.h"
#include "race/hud/PlayerHolder.h"
#include "services/adverts/AdsManager.h"
#include "services/skipits/SkipItsController.h"

namespace race {
namespace {

constexpr float kSecondsPerRival = 0.5f;

}  // namespace

void RaceUIView::NOS_RV_BTN() {
    services::AdsManager::Ins()->TryShowRV(kOfferLocation, this, &RaceUIView::OnRewardedAdsResult);
}

void RaceUIView::NoThanks_BTN() {
    CloseOffer(/*isBoostEarned=*/false);
}

void RaceUIView::ActivatePlayerHolder(const RaceProfiles& profiles) {
    playersHolder->Object().SetActive(true);
    _profiles = profiles;
    _profileStartTime = Time::Now();
    _hasProfiles = true;
}

void RaceUIView::OnCreate() {
    nosPanel->SetActive(true);
    services::SkipItsController::OnUsed.Add(this, &RaceUIView::GrantReward);
}

void RaceUIView::OnUpdate() {
    if (!_hasProfiles || Time::Now() - _profileStartTime < kSecondsPerRival) return;
    // The index starts past the player's entry and rises with each rival. If kOpponentCount were
    // 3, entries 1 to 3 would be shown, and index 4 would end the line-up half a second after the
    // last.
    if (_currentProfileIndex > kOpponentCount) {
        EndLineUp();
    } else {
        ShowNextRival();
    }
}

void RaceUIView::GrantReward(const std::string& location) {
    if (location == kOfferLocation) OnRewardedAdsResult(true);
}

void RaceUIView::OnRewardedAdsResult(bool success) {
    // Without a reward the offer stays open, and time runs at normal speed again.
    if (!success) return Time::SetScale(1);
    services::AdsManager::rvWatched(kOfferLocation);
    CloseOffer(/*isBoostEarned=*/true);
}

void RaceUIView::CloseOffer(bool isBoostEarned) {
    nosPanel->SetActive(false);
    OnNOSPanelDisabled.Raise(isBoostEarned);
    // An index of 1 means that no rival has been shown yet.
    if (_currentProfileIndex == 1) playersHolder->OpenPlayerHolder();
}

void RaceUIView::ShowNextRival() {
    const auto& [car, profile] = At(_profiles, _currentProfileIndex++);
    playersHolder->SetupPlayerContainer(profile.icon, profile.flag, profile.name);
    car->Object().SetActive(true);
    _profileStartTime = Time::Now();
}

void RaceUIView::EndLineUp() {
    OnPlayerHolderDisabled.Raise();
    playersHolder->Object().SetActive(false);
    _hasProfiles = false;
    _profiles.clear();
    ShowHint();
}

Routine RaceUIView::ShowHint() {
    tutorial->Object().SetActive(true);
    tutorial->SetTrigger("Start");
    co_await RealTime(2000ms);
    // The hint may have been destroyed during the two seconds of waiting, hence the check.
    if (tutorial) tutorial->Object().SetActive(false);
}

}  // namespace race
