#pragma once

#include "engine/ui/ScrollView.h"
#include "merge/leaderboard/Item.h"

namespace Velloc::FakeLeaderboard {

/// The leaderboard's window. The player's row floats over the list, which scrolls until the row's new place is under
/// it.
class Popup : public Component {
public:
    std::shared_ptr<LeaderBoardData> data;
    Ref<ui::Label> title;
    Ref<Counter> playerRankCounter;
    Ref<Item> playerItem;
    Ref<SceneObject> playerItemContainer;
    std::vector<Ref<Item>> allLeaders;
    Ref<SceneObject> popup;
    Ref<ui::ScrollView> scrollView;
    Ref<ui::RectTransform> contentRect;

    void ResetView();
    /// `onComplete` may be empty.
    void Show(int oldRank, int newRank, std::function<void()> onComplete);
    void Hide();

private:
    /// Returns the row that the player ends in.
    Ref<Item> FillRows(int oldRank, int newRank);
    void Scroll(bool isUp, Ref<Item> targetRow, std::function<void()> onComplete);
    void ScaleTo(float scale, float duration, std::function<void()> then);
};

}  // namespace Velloc::FakeLeaderboard
