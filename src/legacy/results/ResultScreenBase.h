#pragma once

#include <vector>

#include "core/components/WinLoseEnemyDataHolder.h"
#include "core/screens/CanvasBase.h"
#include "legacy/Prelude.h"

namespace legacy {

class EnemyBuilder;

/// What the older win and lose screens both show: the order of the six drivers, and two finishing times.
class ResultScreenBase : public core::CanvasBase {
public:
    static constexpr int kOpponents = 5;

    Ref<ui::Label> youTimeTxt, opponentTimeTxt;
    /// The player's row, among those of `holders`. Its second child shows the place.
    Ref<SceneObject> playerOrderObject;
    std::vector<Ref<core::WinLoseEnemyDataHolder>> holders;

    /// `playerRank` counts from 1.
    void SetRankingList(int playerRank, const std::vector<Ref<EnemyBuilder>>& enemies);
    /// Does nothing.
    void NextLevel() {}

protected:
    void ShowTimes(float playerSeconds, float opponentSeconds);

    /// The mission counter when the screen was opened.
    int _raceLevel = 0;
};

}  // namespace legacy
