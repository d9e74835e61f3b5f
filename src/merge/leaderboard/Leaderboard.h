#pragma once

#include <functional>

#include "engine/Prelude.h"
#include "merge/leaderboard/LeaderBoardData.h"

namespace Velloc::FakeLeaderboard {

using namespace engine;

class Popup;

/// Keeps the player's world rank, where smaller is better, and shows it changing. The first one made is the one.
class Leaderboard : public Component {
public:
    static constexpr const char* PlayerRankKey = "velloc.player.rank";
    static constexpr int kFirstRank = 7000;

    std::shared_ptr<LeaderBoardData> data;
    Template<Popup> leaderBoardPopup;

    static Ref<Leaderboard> Instance() { return _instance; }

    int GetRank() const;
    void ResetRank();

    /// Both return the new rank.
    int ShowRankUp(int rankUp, std::function<void()> onComplete = {});
    int ShowRankDown(int rankDown, std::function<void()> onComplete = {});
    void ShowSameRank();
    void Show(int oldRankPosition, int newRankPosition, std::function<void()> onComplete = {});
    /// The callback is never called.
    void Hide(const std::function<void()>& onComplete = {});

    PlayerInfo CreatePlayerInfo() { return data->CreatePlayerInfo(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    int ShowRankMovedBy(double places, std::function<void()> onComplete);
    Routine ShowPopup(int oldRank, int newRank, std::function<void()> onComplete);

    static inline Ref<Leaderboard> _instance;
    Ref<Popup> _popup;
};

}  // namespace Velloc::FakeLeaderboard
