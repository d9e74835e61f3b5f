/*
 * Runs a bin whose used slots come back one by one while a countdown repeats. OnStart restores
 * sizes, count and timer from the preferences, OnDrop feeds items in, and OnUpdate frees a slot
 * each time the timer runs out. `isFinished` and `isRVWatched` both halt the countdown, while
 * `isActive` tells whether the bin accepts items. An advert either empties a full bin or enlarges
 * one that still has room.
 */
#include "legacy/bins/BinTest.h"

#include "core/DataManager.h"
#include "engine/storage/Prefs.h"
#include "merge/board/BinCountdown.h"
#include "merge/board/Item.h"
#include "services/adverts/AdsManager.h"
#include "services/remote/ABTestManager.h"

namespace legacy {

// The order matters: CatchUp needs the countdown and the extended flag, and the final ShowCount
// needs the gauge step from LoadSizes as well as any count that CatchUp has rewritten.
void BinTest::OnStart() {
    countdown = static_cast<float>(services::ABTestManager::Instance().binCountdown);
    LoadSizes();
    PulseBadge();
    CatchUp();
    ShowCount(LoadCount());
}

void BinTest::LoadSizes() {
    const int remoteSize = services::ABTestManager::Instance().binCapacity;
    SetExtended(GetBool(MoreRvWatched));
    binSize = merge::StoredBinSize(BinSizeKey, remoteSize);
    Prefs::SetInt(BinSizeKey, binSize);
    SetCapacity(merge::StoredBinSize(CurrentBinSizeKey, remoteSize));
}

// The numbers in the error log tell testers which way the start went.
void BinTest::CatchUp() {
    const int count = LoadCount();
    const std::optional<merge::StoredBinTimer> stored = merge::ReadBinTimer();
    if (!stored || isRVWatched) {
        Log::Error("3");
        // `isFinished` keeps its initial true here, so the countdown rests until a deletion starts
        // it.
        currentTime = countdown;
    } else if (std::isnan(stored->remaining)) {
        Log::Error("2");
        // A NaN timer counts as run out: the next update frees one slot, or empties the bin if at
        // most one is used.
        currentTime = 0;
        isActive = true;
        isFinished = false;
        ShowTimer(false);
    } else if (const auto progress = merge::CatchUpBin({count, stored->remaining}, countdown, stored->secondsAway)) {
        Log::Error("1");
        SaveCount(progress->usedSlots);
        StartCountdown();
        // Has to follow StartCountdown, which sets the timer to a full countdown.
        currentTime = progress->timer;
        // A bin that is still full after the catch-up stays locked.
        isActive = binCounter != currentBinSize;
        SetInteractable(false);
        return;
    } else {
        Empty();
    }
    ShowBadge(false);
}

void BinTest::OnUpdate() {
    if (isFinished || isRVWatched) return;
    currentTime -= Time::Delta();
    if (currentTime <= 0) {
        ShowAtRest();
        // The last used slot ends the countdown. Otherwise one slot returns and a full countdown
        // begins: 3 used become 2, with another 45 seconds at the default.
        if (binCounter <= 1) return Empty();
        isActive = true;
        currentTime = countdown;
        SaveCount(binCounter - 1);
        SetInteractable(true);
    }
    RecordTime();
}

void BinTest::OnDrop(const ui::PointerEvent& event) {
    if (!isActive) return OnRewardedAdsButtonClicked();
    const Ref<merge::Item> item = merge::Item::DroppedBy(event);
    if (!item) return;

    if (item->ItemLevel == core::CurrentItems()->GetHighestItemLevelByType(item->ItemType)) {
        item->DOFailedMergeAnimation();
    } else if (item->Object().tag == merge::Item::kTag) {
        Delete(*item);
    }
}

void BinTest::Delete(merge::Item& item) {
    if (Swallow(item, currentBinSize)) {
        // An advert's extra room ends here.
        if (currentBinSize != binSize) {
            // Capacity goes first, because ShowCount draws with its gauge step. With a size of 5
            // enlarged to 8, the eighth item leaves the bin showing 5 of 5.
            SetCapacity(binSize);
            ShowCount(binSize);
        }
        SetExtended(false);
        Prefs::SetInt(BinCountKey, binCounter);
        Prefs::Save();
        Lock();
        ShowBadge(true);
    }
    if (isRVWatched) return;
    ShowTimer(true);
    // Further deletions leave a running countdown alone.
    if (isFinished) StartCountdown();
}

void BinTest::StartCountdown() {
    isFinished = false;
    currentTime = countdown;
    ShowTimer(true);
    ShowBadge(true);
}

void BinTest::Empty() {
    currentTime = 0;
    isActive = isFinished = true;
    SaveCount(0);
    SetInteractable(true);
    ShowTimer(false);
    ShowBadge(true);
}

void BinTest::OnRewardedAdsResult(bool isSuccess) {
    if (isSuccess) RVBinReset();
}

void BinTest::RVBinReset() {
    Prefs::SetFloat(RemainingTimeKey, 0);
    SetCapacity(binSize);
    Empty();
    btnImage->SetSprite(defaultSprite);
}

void BinTest::OnPointerClick(const ui::PointerEvent&) {
    if (!isRVWatched) OnRewardedAdsButtonClickedBin();
}

void BinTest::OnRewardedAdsButtonClickedBin() {
    services::AdsManager::Ins()->TryShowRV("RV_Bin + 5", this, &BinTest::OnRewardedAdsResultBin);
}

void BinTest::OnRewardedAdsResultBin(bool isSuccess) {
    if (isSuccess) RVGet5More();
}

void BinTest::RVGet5More() {
    if (binCounter >= binSize) return RVBinReset();
    // Unused room is kept and a whole bin added: size 5 with 2 used gives 8, counted from 0. The
    // 2.0 keeps the sum in double, so it can't overflow an int.
    SetCapacity(Saturate(2.0 * binSize - binCounter));
    SetExtended(true);
    // Its save also writes out the capacity and the flag set just above.
    SaveCount(0);
    ShowTimer(false);
    ShowBadge(false);
}

void BinTest::SetCapacity(int capacity) {
    currentBinSize = capacity;
    Prefs::SetInt(CurrentBinSizeKey, capacity);
    ShowCapacity(capacity);
}

void BinTest::SetExtended(bool isExtended) {
    isRVWatched = isExtended;
    Prefs::SetInt(MoreRvWatched, isExtended ? 1 : 0);
}

void BinTest::ShowBadge(bool isShown) {
    rvImg->SetActive(isShown);
    binImg->SetActive(!isShown);
}

}  // namespace legacy
