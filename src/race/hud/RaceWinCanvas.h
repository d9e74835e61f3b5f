#pragma once

#include <functional>

#include "race/flow/RaceCarProfile.h"

namespace core {
class DataManager;
class WinLoseEnemyDataHolder;
struct IntListSO;
struct Money;
}  // namespace core

namespace engine::ui {
class Label;
}

namespace merge {
class UIMoneyEffect;
}

namespace race {

/// What a rival's row of the ranking shows.
struct RankedRival {
    RaceCarProfile profile;
    int carLevel = 0;
};

/// The screen that ends a race. It shows the ranking and the prize, pays it, reports the result and leaves.
class RaceWinCanvas : public Component {
public:
    /// With whether the player won.
    static inline StaticEvent<bool> OnFinishPanelOpen;
    static inline StaticEvent<> OnWinCupOpen;

    /// The player's row. Its child 3 is the rank label, and the first child of its child 4 the level label.
    Ref<SceneObject> playerOrderObject;
    /// The rivals' rows, which are siblings of the player's, in order.
    std::vector<Ref<core::WinLoseEnemyDataHolder>> holders;
    std::vector<Ref<SceneObject>> cups;
    /// A particle effect for each cup.
    std::vector<Ref<SceneObject>> cupsStars;
    Ref<ui::Label> prizeTxt;
    Ref<ui::Label> money_TXT;
    Ref<merge::UIMoneyEffect> _UIMoneyEffect;
    Ref<SceneObject> _newTileObject;
    Ref<SceneObject> _moneyRewardObject;
    Ref<SceneObject> _youGotRewardObject;
    Ref<SceneObject> WinBackground;
    Ref<SceneObject> LoseBackground;
    Ref<SceneObject> winParticle;
    /// The prize for first place, by mission.
    std::shared_ptr<core::IntListSO> winPrizes;

    /// Set with the ranking.
    int playerFinishPosition = 0;
    /// Until the claim, which takes only the first tap.
    bool isInteractable = true;
    /// Which of the older races was run. The screen shows the same for all.
    int raceIndex = 0;
    /// When set, it is called with whether the player won in place of the switch to the merge scene.
    std::function<void(bool)> leaveRace;

    void SetParticleOpen(int place);
    void SetWinOrLoseBackground(int place);
    void SetYouGotRewardOpen(int place);
    void SetRewardMoneyObjectOpen(int place);
    void SetNewTileOpen(int place);
    /// Rivals that have not finished come last.
    void SetRankingList(int finishedCount, int place, const RaceProfiles& profiles, const RacePlaces& podiumPositions);
    /// The same for rivals that are in order already.
    void ShowRanking(int place, const std::vector<RankedRival>& rivals);
    void OnOpenWinCanvas();

    /// Pays the prize, if there is one, and closes. Only the first call counts.
    void NoThanks_OnClicked();

    int CalculatePrizeMoney() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ObserverLoadMoney(const core::Money& money);
    void ShowPlayerRow(int place);
    Routine ShowCups();
    void KeepOutcome();
    void CloseWinCanvas();

    Ref<core::DataManager> _dataManager;
    std::int64_t coin = 0;
};

}  // namespace race
