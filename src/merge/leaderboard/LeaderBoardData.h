/*
 * Holds the leaderboard's settings as a config asset and draws made-up rivals from its names and
 * flags.
 */
#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Velloc::FakeLeaderboard {

struct PlayerInfo {
    engine::SpritePtr Country;
    std::string Username;
};

/// The leaderboard's names, flags, colours and timings.
struct LeaderBoardData : engine::ConfigAsset {
    std::string playerName;
    /// One name per line.
    std::string usernamesText;
    std::vector<engine::SpritePtr> countries;
    std::string popupTitle;

    // These two take the flag's place on the player's rows; an unchanged rank uses the rank-up
    // pair.
    engine::SpritePtr rankUpSprite;
    engine::Color rankUpColor;
    engine::SpritePtr rankDownSprite;
    engine::Color rankDownColor;

    // In seconds. The player's counter and the list's scroll both run for this long, so they
    // finish together.
    float rankCounterAnimationDuration = 0;
    // At zero or less, the pop-up takes its final scale at once; the same holds for disappearing.
    float popupAppearDuration = 0;
    float popupDisappearDuration = 0;

    int minInitialRankPosition = 0;
    int maxInitialRankPosition = 0;
    int minRankDecrement = 0;
    int maxRankDecrement = 0;

    /// A made-up rival.
    PlayerInfo CreatePlayerInfo();

private:
    // Worked out from `usernamesText`, so it is not among the described fields.
    std::vector<std::string> _usernames;
};
// Boost.Describe knows only the members named here, so a new setting has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(LeaderBoardData, (),
                      (playerName, usernamesText, countries, popupTitle, rankUpSprite, rankUpColor, rankDownSprite,
                       rankDownColor, rankCounterAnimationDuration, popupAppearDuration, popupDisappearDuration,
                       minInitialRankPosition, maxInitialRankPosition, minRankDecrement, maxRankDecrement))

}  // namespace Velloc::FakeLeaderboard
