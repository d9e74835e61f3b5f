#pragma once

#include "legacy/bins/TimedBin.h"

namespace legacy {

/// The first bin: it takes any five items, whatever `binSize` shows, and is then locked until its timer or an advert
/// ends that.
class OldBin : public TimedBin {
public:
    static constexpr Vec3 kRestScale{1.2f, 1.2f, 1.2f};

    /// Seconds that a lock lasts.
    float startingTime = 120;

    OldBin() : TimedBin(kRestScale, Vec3(1.3f)) {}

    void OnDrop(const ui::PointerEvent& event) override;
    void OnPointerClick(const ui::PointerEvent& event) override;
    void OnRewardedAdsResult(bool isSuccess) override;

    void BinClose();

private:
    void OnStart() override;
    void OnUpdate() override;

    void CatchUp();
    void Open();
    void ShowLock(bool isLocked);
};

}  // namespace legacy
