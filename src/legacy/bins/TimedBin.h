#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "legacy/Prelude.h"
#include "merge/board/Bin.h"

namespace legacy {

/// What the two older bins have in common: a counter with its gauge, a timer and an advert badge. They keep their state
/// under the live bin's keys, so no scene should hold them beside it.
class TimedBin : public Component, public ui::ClickHandler, public ui::DropHandler, public ui::HoverHandler {
public:
    static constexpr const char* LastSaveTimeKey = merge::Bin::LastSaveTimeKey;
    static constexpr const char* RemainingTimeKey = merge::Bin::RemainingTimeKey;
    static constexpr const char* BinCountKey = merge::Bin::BinCountKey;

    /// False while it is locked.
    bool isActive = true;
    int binCounter = 0;
    int binSize = 5;
    /// One item's share of the gauge.
    float binFillSize = 0;
    /// Seconds on the timer.
    float currentTime = 0;

    Ref<ui::Image> btnImage;
    /// The faces at rest and under a finger.
    SpritePtr defaultSprite, deleteSprite;
    Ref<ui::Label> binCounterTxt, binSizeTxt;
    /// The countdown, and the plate with its caption.
    Ref<ui::Label> timerTxt;
    Ref<SceneObject> timerTextTxt;
    /// The advert badge.
    Ref<SceneObject> rvImg;
    Ref<ui::Image> binFill;

    void OnPointerEnter(const ui::PointerEvent& event) override;
    void OnPointerExit(const ui::PointerEvent& event) override;

    /// The offer to empty it, and its answer.
    void OnRewardedAdsButtonClicked();
    virtual void OnRewardedAdsResult(bool isSuccess) = 0;

    void DisplayTime(float seconds);

protected:
    TimedBin(Vec3 restScale, Vec3 hoverScale) : _restScale(restScale), _hoverScale(hoverScale) {}

    void PulseBadge();
    void ShowCapacity(int capacity);
    /// The counter, its text and the gauge, at once.
    void ShowCount(int count);
    /// The same, and writes it to the preferences file.
    void SaveCount(int count);
    /// The stored count; a missing one is written from the counter.
    int LoadCount();
    /// Deletes the item and counts it. True when that makes `limit`.
    bool Swallow(merge::Item& item, int limit);
    /// Takes no more items, and runs the gauge up to full.
    void Lock();

    /// Shows the timer's value, and stores it for the next run.
    void RecordTime();
    void ShowTimer(bool isShown);
    void ShowAtRest();
    void SetInteractable(bool isInteractable);

private:
    void MoveGauge(float amount, float seconds);

    Vec3 _restScale;
    Vec3 _hoverScale;
    tween::Tween _gaugeTween;
};

}  // namespace legacy
