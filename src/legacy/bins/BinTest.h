#pragma once

#include "legacy/bins/TimedBin.h"

namespace legacy {

/// The forerunner of the live bin: its slots come back one at a time, it refuses the best part of each kind, and an
/// advert gives it more room until it is next full.
class BinTest : public TimedBin {
public:
    static constexpr Vec3 kRestScale = merge::Bin::kRestScale;

    static constexpr const char* BinSizeKey = merge::Bin::BinSizeKey;
    static constexpr const char* CurrentBinSizeKey = "CurrentBinSize";
    static constexpr const char* MoreRvWatched = merge::Bin::MoreRvWatched;

    /// No slot is counting down.
    bool isFinished = true;
    /// It has an advert's extra room, and no countdown until that is used up.
    bool isRVWatched = false;
    /// `binSize`, or more after an advert.
    int currentBinSize = 5;
    /// Seconds for each slot. The remote value replaces it.
    float countdown = 45;

    /// The picture that shows while the advert badge doesn't.
    Ref<SceneObject> binImg;
    /// The bin's lid, which no rule moves.
    Ref<SceneObject> binLid;

    BinTest() : TimedBin(kRestScale, {1.1f, 1.3f, 1.3f}) {}

    static void SetBool(const std::string& key, bool value) { merge::Bin::SetBool(key, value ? 1 : 0); }
    static bool GetBool(const std::string& key, bool defaultValue = false) {
        return merge::Bin::GetBool(key, defaultValue ? 1 : 0);
    }

    void OnDrop(const ui::PointerEvent& event) override;
    void OnPointerClick(const ui::PointerEvent& event) override;

    void OnRewardedAdsResult(bool isSuccess) override;
    void RVBinReset();

    /// The offer of more room, its answer and its reward.
    void OnRewardedAdsButtonClickedBin();
    void OnRewardedAdsResultBin(bool isSuccess);
    void RVGet5More();

private:
    void OnStart() override;
    void OnUpdate() override;

    void LoadSizes();
    void CatchUp();
    void Delete(merge::Item& item);
    void StartCountdown();
    void Empty();

    /// These two store the value, without writing the file.
    void SetCapacity(int capacity);
    void SetExtended(bool isExtended);
    void ShowBadge(bool isShown);
};

}  // namespace legacy
