/*
 * Counts the slots that deletions use and frees them on a countdown that also allows for time
 * away. OnDrop leads to Delete, which starts the countdown if none runs and locks a full bin;
 * OnUpdate runs it down and FreeSlot makes the bin usable again. SetCount, SetSize and SetExtended
 * keep the fields and the preferences in step, so changes go through them. SetSize comes before
 * SetCount, which draws the gauge with the share per slot that SetSize works out.
 */
#include "merge/board/Bin.h"

#include "core/DataManager.h"
#include "engine/storage/Prefs.h"
#include "merge/board/BinCountdown.h"
#include "merge/board/Item.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"
#include "services/skipits/SkipItsController.h"

namespace merge {
namespace {

constexpr Vec3 kHoverScale{1.1f, 1.3f, 1.3f};
constexpr float kSlideDistance = 250;
constexpr int kExtraSlots = 5;

// The offer stands only while the normal capacity is no more than the default.
bool OffersMoreRoom() {
    return Bin::MaxBinSize() <= Bin::DefaultBinSize;
}

}  // namespace

int Bin::MaxBinSize() {
    return StoredBinSize(BinSizeKeyMax, DefaultBinSize);
}

void Bin::SetBool(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

bool Bin::GetBool(const std::string& key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue) == 1;
}

void Bin::OnStart() {
    Object().SetSiblingIndex(1);
    countdown = static_cast<float>(services::ABTestManager::Instance().binCountdown);
    tween::Scale(rvImg, 1.1f, 0.7f).Loops(tween::kForever, tween::Loop::Yoyo);

    LoadSlots();
    if (isRVWatched || !CatchUp()) {
        currentTime = countdown;
        SetRvImg(false);
        if (binCounter > 0 && !isRVWatched) StartCountdown();
    }
    if (binCounter == binSize) Lock();
    Prefs::Save();
}

void Bin::LoadSlots() {
    SetExtended(GetBool(MoreRvWatched));
    // The size comes first because the count is clamped to it: a stored count of 9 with a size of
    // 8 becomes 8.
    SetSize(StoredBinSize(BinSizeKey, MaxBinSize()));
    SetCount(std::clamp(Prefs::GetInt(BinCountKey), 0, binSize));
}

bool Bin::CatchUp() {
    const std::optional<StoredBinTimer> stored = ReadBinTimer();
    if (!stored) return false;

    // With 45 s a slot, 3 used, 10 s left and 60 s away, slots free after 10 s and 55 s, so 1
    // stays used with 40 s to go.
    if (const auto progress = CatchUpBin({binCounter, stored->remaining}, countdown, stored->secondsAway)) {
        SetCount(progress->usedSlots);
        StartCountdown();
        // Has to follow StartCountdown, which sets the timer to a whole countdown.
        currentTime = progress->timer;
        _button->SetInteractable(false);
    } else {
        Empty();
        SetRvImg(false);
    }
    return true;
}

void Bin::OnUpdate() {
    if (isFinished || isRVWatched) return;
    currentTime -= Time::Delta();
    if (currentTime <= 0) FreeSlot();

    DisplayTime(currentTime);
    StoreBinTimer(currentTime);
}

void Bin::FreeSlot() {
    // While other slots are still used the countdown starts again; the last one ends it through
    // Empty.
    if (binCounter > 1) {
        SetCount(binCounter - 1);
        currentTime = countdown;
        isActive = true;
        _button->SetInteractable(true);
    } else {
        Empty();
        SetRvImg(true);
    }
    ShowAtRest();
    Prefs::Save();
}

void Bin::OnDrop(const ui::PointerEvent& event) {
    const Ref<Item> item = Item::DroppedBy(event);
    if (!item) return;

    // A locked bin deletes nothing: the drop brings up the offer to empty it.
    if (!isActive) {
        OnRewardedAdsButtonClicked();
    } else if (item->ItemLevel == core::CurrentItems()->GetHighestItemLevelByType(item->ItemType)) {
        item->DOFailedMergeAnimation();
    } else if (item->Object().tag == Item::kTag) {
        Delete(*item);
    }
}

void Bin::Delete(Item& item) {
    item.DestroyYourSelf();
    OnItemDeleted.Raise();

    // Read before SetCount, which moves the gauge at once. The tween then runs from here to the
    // new fill, from 0.2 to 0.4 for the second of five slots.
    const float shownFill = binFill->FillAmount();
    SetCount(binCounter + 1);
    _gaugeTween = tween::Fill(binFill, binFill->FillAmount(), 0.3f).From(shownFill);
    services::ZenitManager::Instance().BinEngagement(Saturate(binFillSize * static_cast<float>(binCounter) * 100));

    // A countdown that is already running is not set back by further deletions.
    if (isFinished && !isRVWatched) StartCountdown();
    if (binCounter < binSize) return;
    OnBinBecomeFull.Raise();
    Lock();
    Prefs::Save();
}

void Bin::StartCountdown() {
    isFinished = false;
    currentTime = countdown;
    ShowTimer(true);
    SetRvImg(true);
}

// Extra room ends here: with a normal capacity of 5, a bin of 8 that fills up becomes 5 of 5, and
// its slots then free one by one. A countdown already begun keeps its time.
void Bin::Lock() {
    SetExtended(false);
    SetSize(MaxBinSize());
    SetCount(binSize);
    if (isFinished) StartCountdown();
    ShowTimer(true);
    SetRvImg(true);
    isActive = false;
    _button->SetInteractable(false);
    ShowAtRest();
}

void Bin::Empty() {
    SetCount(0);
    currentTime = 0;
    isActive = isFinished = true;
    _button->SetInteractable(true);
    ShowTimer(false);
    btnImage->SetSprite(defaultSprite);
}

void Bin::OnPointerClick(const ui::PointerEvent&) {
    if (OffersMoreRoom() && !isRVWatched) OnRewardedAdsButtonClickedBin();
}

void Bin::OnPointerEnter(const ui::PointerEvent&) {
    if (!isActive) return;
    btnImage->SetSprite(deleteSprite);
    tween::Scale(*this, kHoverScale, 0.1f);
}

void Bin::OnPointerExit(const ui::PointerEvent&) {
    if (isActive) ShowAtRest();
}

void Bin::OpenBin() {
    _slide.Back(Object());
    _button->SetInteractable(true);
}

void Bin::CloseBin() {
    _slide.Away(Object(), -kSlideDistance);
    _button->SetInteractable(false);
}

// A skip-it counts as a watched advert and reports success at once; otherwise the adverts manager
// is given the method to report through.
void Bin::Offer(const std::string& location, void (Bin::*onResult)(bool)) {
    if (services::SkipItsController::IsAvailable()) {
        services::SkipItsController::Use(location);
        (this->*onResult)(true);
    } else {
        services::AdsManager::Ins()->TryShowRV(location, this, onResult);
    }
}

void Bin::OnRewardedAdsButtonClicked() {
    Offer("RV_Bin", &Bin::OnRewardedAdsResult);
}

void Bin::OnRewardedAdsResult(bool isRewarded) {
    if (isRewarded) RVBinReset();
}

void Bin::RVBinReset() {
    SetSize(MaxBinSize());
    Empty();
    Prefs::SetFloat(RemainingTimeKey, 0);
    Prefs::Save();
}

void Bin::OnRewardedAdsButtonClickedBin() {
    Offer("RV_Bin+5", &Bin::OnRewardedAdsResultBin);
}

void Bin::OnRewardedAdsResultBin(bool isRewarded) {
    if (isRewarded) RVGet5More();
}

void Bin::RVGet5More() {
    // From five used slots on, the sum below would give no more than the normal capacity, so the
    // bin is emptied instead.
    if (binCounter >= kExtraSlots) {
        RVBinReset();
        return;
    }
    // The slots still free plus five, counted afresh from 0: with 2 of 5 used, 5 + 5 - 2 gives 8.
    SetSize(MaxBinSize() + kExtraSlots - binCounter);
    SetCount(0);
    SetExtended(true);
    isActive = true;
    ShowTimer(false);
    SetRvImg(false);
    Prefs::Save();
}

void Bin::SetCount(int count) {
    binCounter = count;
    Prefs::SetInt(BinCountKey, count);
    binCounterTxt->SetText(std::to_string(count));
    // A gauge tween still running would overwrite the fill set next.
    _gaugeTween.Kill();
    binFill->SetFillAmount(binFillSize * static_cast<float>(count));
}

// Needs a size of at least 1, as the share divides by it. The gauge keeps its old fill until
// SetCount draws it again.
void Bin::SetSize(int size) {
    binSize = size;
    binFillSize = 1 / static_cast<float>(size);
    Prefs::SetInt(BinSizeKey, size);
    UpdateBinSizeText(size);
}

void Bin::SetExtended(bool isExtended) {
    isRVWatched = isExtended;
    Prefs::SetInt(MoreRvWatched, isExtended ? 1 : 0);
}

void Bin::UpdateBinSizeText(int size) {
    binSizeTxt->SetText(std::to_string(size));
}

void Bin::SetRvImg(bool isRv) {
    const bool showsOffer = isRv && OffersMoreRoom();
    rvImg->SetActive(showsOffer);
    binImg->SetActive(!showsOffer);
}

void Bin::DisplayTime(float seconds) {
    timerTxt->SetText(CountdownText(seconds));
}

void Bin::ShowTimer(bool isShown) {
    timerTxt->Object().SetActive(isShown);
    timerTextTxt->SetActive(isShown);
}

void Bin::ShowAtRest() {
    btnImage->SetSprite(defaultSprite);
    tween::Scale(*this, kRestScale, 0.2f);
}

}  // namespace merge
