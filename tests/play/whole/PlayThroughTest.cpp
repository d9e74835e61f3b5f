/*
 * Plays one long game from the first start to the fifth win and a new paint, with a simulated
 * player choosing every move. PlayUntil drives each stage by alternating moves and number checks
 * until its goal holds. The closing checks read the city, tiles, upgrades and tallies that the
 * whole game has built up, so the order of the stages matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Invariants.h"
#include "autoplay/SensiblePlayer.h"
#include "autoplay/Session.h"
#include "core/DataManager.h"
#include "core/assets/StringListSO.h"
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"

namespace autoplay {
namespace {

using namespace std::chrono_literals;

class PlayThrough : public testing::Test {
protected:
    static int Wins() { return core::CurrentCar()->winedRaceCount; }

    /// Plays on until `isReached`, and notes how long a player has needed so far.
    void PlayUntil(const std::string& goal, const std::function<bool()>& isReached) {
        // Thirty minutes of game time for each goal, measured from the call, so a stuck game ends
        // in an error naming the goal.
        constexpr double kPatience = 30 * 60;
        const double deadline = game.TimePlayed() + kPatience;
        while (!isReached()) {
            if (game.TimePlayed() > deadline) throw Error("Half an hour did not lead to {}", goal);
            player.Move();
            CheckNumbers();
        }
        fmt::print("{:5.0f} s  {}\n", game.TimePlayed(), goal);
    }

    void FlipEverySetting() {
        game.Tap("SettingsOpenButton");
        game.Wait(1);
        for (const std::string row : {"Music", "Sound", "Vibration"}) game.Tap("SettingsCanvas/" + row + "/Switch");
    }

    Session game;
    // Declared after `game`, because it is built from it.
    SensiblePlayer player{game};
};

TEST_F(PlayThrough, LeadsFromTheFirstStartToTheFifthWinInTheSecondCity) {
    game.Start();
    game.WaitForScene("TutorialScene");
    PlayUntil("the main screen", SensiblePlayer::IsBoardFree);

    for (int wins = 1; wins <= 5; ++wins) {
        // Waits for a free board too, since the win is counted while the player is still on the
        // way back.
        PlayUntil(fmt::format("win {}", wins), [&] { return Wins() == wins && SensiblePlayer::IsBoardFree(); });
        game.Wait(1);
        player.ReturnToBoard();
        if (wins == 2) FlipEverySetting();
        // Restarts after wins 1, 3 and 5, so progress has to survive a break of ten minutes
        // several times.
        if (wins % 2 == 1) game.Restart(10min);
    }
    PlayUntil("a new paint", [] { return core::CurrentCar()->selectedColorIndex != 0; });
    player.ReturnToBoard();

    const std::string secondCity = engine::Configs::Load<core::StringListSO>("CityNames")->STRList.at(1);
    EXPECT_THAT(game.TextsOf("City"), testing::Contains(secondCity));
    // One tile for each of the five wins, on top of the free ones.
    EXPECT_EQ(core::CurrentTiles()->activeTile, core::TilesData::kFreeTiles + 5);
    EXPECT_GT(core::CurrentTiles()->buyedTile, 0);
    const auto upgrades = core::CurrentUIData();
    for (const int level : {upgrades->boxLevel, upgrades->clickMultipler, upgrades->incomeMultipler})
        EXPECT_GT(level, 1);
    EXPECT_GT(game.tally["deletion"], 0);
    // FlipEverySetting ran once and tapped three switches.
    EXPECT_EQ(game.tally["settingsChange"], 3);
    fmt::print("{} merges, {} deletions, {} adverts\n", game.tally["merge"], game.tally["deletion"],
               game.tally["advert"]);
}

}  // namespace
}  // namespace autoplay
