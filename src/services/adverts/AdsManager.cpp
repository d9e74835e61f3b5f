/*
 * Wraps the advert calls in the game's own switches, pause and toast. A rewarded request stores
 * its callback in a class-wide slot, pauses the game and shows the advert; `DeliverResult` later
 * empties the slot, runs the callback and resumes. Interstitials end through the same function,
 * but are paused earlier, by `IsInterstitialReady`.
 */
#include "services/adverts/AdsManager.h"

#include "core/DataManager.h"
#include "core/screens/AlertCanvas.h"
#include "engine/audio/AudioListener.h"
#include "sdk/QVKAnalytics.h"
#include "sdk/QVKBanners.h"
#include "sdk/QVKInterstitials.h"
#include "sdk/QVKRewardedAds.h"

namespace services {
namespace {

constexpr float kNotReadySeconds = 0.7f;

// The location serves both as the event's name and as its "location" parameter.
void SendAdvertEvent(const std::string& rvName, const sdk::EventParams& details) {
    sdk::EventParams params = sdk::Joined({{"location", rvName}}, details);
    params.push_back({"lastMissionID", core::CurrentLevel().Race});
    sdk::QVKAnalytics::LogEvent(sdk::QVKAnalytics::kAdvertChannel, rvName, std::move(params));
}

}  // namespace

// Searches the scenes only while the stored reference is empty, so a destroyed manager is looked
// up anew.
Ref<AdsManager> AdsManager::Ins() {
    if (!_ins) _ins = Scenes::Find<AdsManager>();
    return _ins;
}

bool AdsManager::TryShowRV(const std::string& rvName, ResultAction onResultAction) {
    if (!isActive) return false;

    if (!isRVActive || !sdk::QVKRewardedAds::IsReady()) {
        _onResultAction = nullptr;
        AdNotAvailable(kNotReadySeconds);
        return false;
    }
    // The callback and the pause must be in place before `Show`, because a refusal calls
    // `DeliverResult` from inside it. Set afterwards, the callback would miss its result and the
    // game would stay paused.
    _onResultAction = std::move(onResultAction);
    core::AlertCanvas::Instance().CloseAlertImmediately();
    Pause();
    sdk::QVKRewardedAds::Show(rvName, DeliverResult);
    return true;
}

void AdsManager::Pause() {
    AudioListener::SetPaused(true);
    Time::SetScale(0);
}

void AdsManager::DeliverResult(bool result) {
    // The slot is emptied before the action runs, so a later result can't run it again.
    if (const ResultAction action = std::exchange(*_onResultAction, nullptr)) Guarded(_ins, [&] { action(result); });
    EndResult(result);
}

void AdsManager::EndResult(bool) {
    Time::SetScale(1);
    AudioListener::SetPaused(false);
}

// With 0.7 seconds, a call at 0 shows the toast, one at 0.5 does nothing and doesn't lengthen the
// wait, and one at 0.8 shows it again.
void AdsManager::AdNotAvailable(float duration) {
    if (*canShow) return;
    HoldToastBack(duration);
    core::AlertCanvas::Instance().OpenAlert("Ads Are Not Ready !");
}

// A routine and not a tween, since a scene switch kills every tween.
Routine AdsManager::HoldToastBack(float duration) {
    canShow = true;
    co_await GameTime(duration);
    canShow = false;
}

void AdsManager::rvWatched(const std::string& rvName) {
    Time::SetScale(1);
    SendAdvertEvent(rvName, {});
}

void AdsManager::rvImpression(const std::string& rvName) {
    const int rvReady = sdk::QVKRewardedAds::IsReady() ? 1 : 0;
    SendAdvertEvent(rvName, {{"adReady", rvReady}});
}

void AdsManager::rvClick(const std::string& rvName) {
    rvImpression(rvName);
}

bool AdsManager::IsInterstitialReady() {
    const bool isReady = isActive && isInterstitialActive && sdk::QVKInterstitials::IsReady();
    if (isReady) Pause();
    return isReady;
}

// Doesn't pause by itself, so `IsInterstitialReady` has to come first.
void AdsManager::ShowInterstitial(const std::string& name) {
    if (!isActive) return;
    core::AlertCanvas::Instance().CloseAlertImmediately();
    sdk::QVKInterstitials::Show(name, [] { DeliverResult(true); });
}

void AdsManager::ShowBanner() {
    if (isActive) sdk::QVKBanners::Show();
}

void AdsManager::HideBanners() {
    if (isActive) sdk::QVKBanners::Hide();
}

}  // namespace services
