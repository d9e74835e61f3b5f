#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"
#include "merge/hud/Slide.h"

namespace merge {

class Item;

/// Deletes the items that are dropped on it, but never the best part of a kind. Each deletion uses a slot, slots free
/// one by one on a countdown, and a full bin is locked. Adverts empty it or give it more room. Its state is kept in the
/// preferences.
class Bin : public Component, public ui::ClickHandler, public ui::DropHandler, public ui::HoverHandler {
public:
    static constexpr int DefaultBinSize = 5;
    /// The scale that its object returns to.
    static constexpr Vec3 kRestScale{1, 1.2f, 1.2f};

    static constexpr const char* BinSizeKeyMax = "BinSizeKeyDefault";
    static constexpr const char* BinSizeKey = "BinSize";
    static constexpr const char* BinCountKey = "BinCount";
    static constexpr const char* MoreRvWatched = "MoreRVWatched";
    static constexpr const char* LastSaveTimeKey = "LastSaveTime";
    static constexpr const char* RemainingTimeKey = "RemainingTime";

    static inline StaticEvent<> OnItemDeleted;
    static inline StaticEvent<> OnBinBecomeFull;

    /// False while it is locked.
    bool isActive = true;
    /// No countdown is running.
    bool isFinished = true;
    /// It has an advert's extra room, and no countdown until that is used up.
    bool isRVWatched = false;
    /// Slots used, and slots in all.
    int binCounter = 0;
    int binSize = DefaultBinSize;
    /// One slot's share of the gauge.
    float binFillSize = 1.0f / DefaultBinSize;
    /// Seconds until the next slot frees, and for each slot.
    float currentTime = 0;
    float countdown = 45;

    Ref<ui::Image> btnImage;
    /// The faces at rest and under a finger.
    SpritePtr defaultSprite, deleteSprite;
    Ref<ui::Label> binCounterTxt, binSizeTxt;
    /// The countdown, and the plate with its caption.
    Ref<ui::Label> timerTxt;
    Ref<SceneObject> timerTextTxt;
    /// The picture with the advert badge and the one without.
    Ref<SceneObject> rvImg, binImg;
    Ref<ui::Image> binFill;
    Ref<ui::Button> _button;

    /// The normal capacity.
    static int MaxBinSize();
    static void SetBool(const std::string& key, int value);
    static bool GetBool(const std::string& key, int defaultValue = 0);

    void OnPointerClick(const ui::PointerEvent& event) override;
    void OnDrop(const ui::PointerEvent& event) override;
    void OnPointerEnter(const ui::PointerEvent& event) override;
    void OnPointerExit(const ui::PointerEvent& event) override;

    /// Slide it in from the screen's edge, and out.
    void OpenBin();
    void CloseBin();

    /// The offer to empty it, its answer and its reward.
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isRewarded);
    void RVBinReset();

    /// The offer of five more slots, its answer and its reward.
    void OnRewardedAdsButtonClickedBin();
    void OnRewardedAdsResultBin(bool isRewarded);
    void RVGet5More();

    void UpdateBinSizeText(int size);
    void SetRvImg(bool isRv);
    void DisplayTime(float seconds);

private:
    void OnStart() override;
    void OnUpdate() override;

    void LoadSlots();
    /// False when no countdown was saved.
    bool CatchUp();
    void Delete(Item& item);
    void StartCountdown();
    void FreeSlot();
    void Lock();
    void Empty();
    void Offer(const std::string& location, void (Bin::*onResult)(bool));

    /// These three store the value, without writing the file.
    void SetCount(int count);
    void SetSize(int size);
    void SetExtended(bool isExtended);

    void ShowTimer(bool isShown);
    void ShowAtRest();

    tween::Tween _gaugeTween;
    Slide _slide;
};

}  // namespace merge
