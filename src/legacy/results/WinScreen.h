#pragma once

#include "legacy/results/ResultScreenBase.h"

namespace legacy {

/// The older screen of a won race. Its list slides out for the map's progress, and its claim counts the win.
class WinScreen : public ResultScreenBase {
public:
    /// By mission counter; later missions take the last. The prize is only shown, never paid.
    std::vector<int> winPrizes;
    Ref<ui::Label> prizeTxt;
    Ref<SceneObject> UnlockMap;
    /// Each of the two panels slides to the local x of the object beside it here.
    Ref<SceneObject> leaderboard, leaderboardSlideTransform;
    Ref<SceneObject> fillGO, fillGoTransform;
    Ref<SceneObject> claimButton;
    /// Where the two panels stood when the screen last opened, for the claim to put them back.
    Vec3 leaderboardDefaultPos;
    Vec3 fillGoDefaultPos;

    void OnOpen() override;

    /// The runner-up is always shown just behind.
    void SetFinisTime(float playerFinishTime);
    void WinClaimButton();
    void CloseClaimPanel() { UnlockMap->SetActive(false); }

    // These two do nothing.
    void MapsFill() {}
    void SetList() {}

private:
    void OfferClaim(int rankUp);
};

}  // namespace legacy
