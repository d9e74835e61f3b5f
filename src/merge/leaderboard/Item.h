/*
 * Fills a row with a player's picture, name and rank, and can hide its content without switching
 * off the row's own object.
 */
#pragma once

#include "engine/ui/Image.h"
#include "merge/leaderboard/Counter.h"
#include "merge/leaderboard/LeaderBoardData.h"

namespace Velloc::FakeLeaderboard {

/// One row of the leaderboard.
class Item : public Component {
public:
    Ref<SceneObject> content;
    Ref<ui::Image> icon;
    Ref<ui::Label> username;
    Ref<Counter> placeCounter;

    void Initialize(const PlayerInfo& info, int rank) {
        SetPlayerInfo(info);
        SetRank(rank);
    }

    void SetPlayerInfo(const PlayerInfo& info) {
        // Not always a flag: for the player, Popup passes the rank-up or rank-down sprite as
        // Country.
        icon->SetSprite(info.Country);
        username->SetText(info.Username);
    }

    // Set without counting, so a refilled row shows its new rank at once.
    void SetRank(int rank) { placeCounter->SetCountQuiet(rank); }
    void SetIconColor(Color color) { icon->SetColor(color); }
    void HideContent() { content->SetActive(false); }
    void ShowContent() { content->SetActive(true); }
};

}  // namespace Velloc::FakeLeaderboard
