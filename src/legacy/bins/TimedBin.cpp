/*
 * Holds what the timed bins share: the counter and its gauge, the stored count and timer, the
 * hover look and the advert request. Derived bins decide when to lock, open or count down, and
 * call ShowCapacity before drawing a count, since it sets the gauge step.
 */
#include "legacy/bins/TimedBin.h"

#include "engine/storage/Prefs.h"
#include "merge/board/BinCountdown.h"
#include "merge/board/Item.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/ZenitManager.h"

namespace legacy {

void TimedBin::OnPointerEnter(const ui::PointerEvent&) {
    if (!isActive) return;
    btnImage->SetSprite(deleteSprite);
    tween::Scale(*this, _hoverScale, 0.1f);
}

void TimedBin::OnPointerExit(const ui::PointerEvent&) {
    if (isActive) ShowAtRest();
}

void TimedBin::OnRewardedAdsButtonClicked() {
    // The answer reaches the derived bin's override.
    services::AdsManager::Ins()->TryShowRV("RV_Bin", this, &TimedBin::OnRewardedAdsResult);
}

void TimedBin::DisplayTime(float seconds) {
    timerTxt->SetText(merge::CountdownText(seconds));
}

void TimedBin::PulseBadge() {
    tween::Scale(rvImg, 1.1f, 0.7f).Loops(tween::kForever, tween::Loop::Yoyo);
}

void TimedBin::ShowCapacity(int capacity) {
    // The gauge share of one item: 0.2 for a capacity of 5. The capacity must not be 0.
    binFillSize = 1 / static_cast<float>(capacity);
    binSizeTxt->SetText(std::to_string(capacity));
}

void TimedBin::ShowCount(int count) {
    binCounter = count;
    binCounterTxt->SetText(std::to_string(count));
    // A gauge animation still running would overwrite the amount set below.
    _gaugeTween.Kill();
    binFill->SetFillAmount(binFillSize * static_cast<float>(count));
}

void TimedBin::SaveCount(int count) {
    ShowCount(count);
    Prefs::SetInt(BinCountKey, count);
    Prefs::Save();
}

int TimedBin::LoadCount() {
    if (!Prefs::HasKey(BinCountKey)) Prefs::SetInt(BinCountKey, binCounter);
    // A negative stored count is read as 0.
    return std::max(Prefs::GetInt(BinCountKey), 0);
}

bool TimedBin::Swallow(merge::Item& item, int limit) {
    item.DestroyYourSelf();
    // A count that was stored without its timer may be at the limit already.
    binCounter = std::min(binCounter, limit - 1) + 1;
    binCounterTxt->SetText(std::to_string(binCounter));
    Prefs::SetInt(BinCountKey, binCounter);

    const float share = binFillSize * static_cast<float>(binCounter);
    MoveGauge(share, 0.3f);
    services::ZenitManager::Instance().BinEngagement(Saturate(share * 100));
    return binCounter == limit;
}

void TimedBin::Lock() {
    isActive = false;
    MoveGauge(1, binFillSize);
    SetInteractable(false);
    // Needed here because OnPointerExit ignores an inactive bin, which would otherwise keep its
    // hover look.
    ShowAtRest();
}

void TimedBin::RecordTime() {
    DisplayTime(currentTime);
    merge::StoreBinTimer(currentTime);
}

void TimedBin::ShowTimer(bool isShown) {
    timerTxt->Object().SetActive(isShown);
    timerTextTxt->SetActive(isShown);
}

void TimedBin::ShowAtRest() {
    btnImage->SetSprite(defaultSprite);
    tween::Scale(*this, _restScale, 0.2f);
}

void TimedBin::SetInteractable(bool isInteractable) {
    Object().Get<ui::Button>()->SetInteractable(isInteractable);
}

void TimedBin::MoveGauge(float amount, float seconds) {
    // Stops the previous animation, so that two don't drive the same gauge.
    _gaugeTween.Kill();
    _gaugeTween = tween::Fill(binFill, amount, seconds);
}

}  // namespace legacy
