#pragma once

#include <vector>

#include "content/widgets/Basics.h"
#include "tutorial/board/MergeGame.h"

namespace content {

/// Tells the player what is left to do once the hints are over: a slot fills for each upgraded part on the board.
class GoalStrip final : public Component {
public:
    /// Once, when the last slot fills.
    Event<> onReached;

    Ref<TutorialGarage::MergeGame> board;
    std::vector<Ref<ui::Image>> slots;

private:
    void OnUpdate() override;

    int _filled = 0;
};

Ref<GoalStrip> AddGoalStrip(SceneObject& screen, Ref<TutorialGarage::MergeGame> board);

}  // namespace content
