/*
 * Makes up a rival from a name and a flag picked independently, so repeats can occur.
 */
#include "merge/leaderboard/LeaderBoardData.h"

#include "engine/math/Random.h"
#include "engine/platform/Parse.h"

namespace Velloc::FakeLeaderboard {

PlayerInfo LeaderBoardData::CreatePlayerInfo() {
    // The text is split on first use; once names are held, later changes to it go unnoticed.
    if (_usernames.empty()) _usernames = engine::Split(usernamesText, '\n');
    const std::string& name = engine::Random::Pick(_usernames);
    return {.Country = engine::Random::Pick(countries), .Username = name};
}

}  // namespace Velloc::FakeLeaderboard
