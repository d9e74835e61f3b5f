/*
 * Checks the sound and haptic ids that the tutorial, the merge board, the menus, the garage and
 * two whole races set off. Expect compares exact lists, so order and repeats count. Races are less
 * predictable, so their sounds are gathered into sets and searched for certain ids. The steps of a
 * test build on each other: a tile opened or merged in one line is used in the next.
 */
#include <set>

#include "play/race/RaceTest.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Names = std::vector<std::string>;

/// Nothing is raised by hand here: every sound and vibration comes from a touch, or from driving.
class FeedbackInPlay : public RaceTest {
protected:
    /// Does something, lets it settle, and compares all that was heard and felt meanwhile.
    void Expect(const std::function<void()>& action, const Names& sounds, const Names& haptics, int line) {
        // Leftovers from earlier steps are dropped first, so the lists hold just what came from
        // the action and the 0.6 seconds after it.
        heard.Take("sound");
        heard.Take("haptic");
        action();
        Wait(0.6);
        EXPECT_EQ(heard.TakeNames("sound"), sounds) << "line " << line;
        EXPECT_EQ(heard.TakeNames("haptic"), haptics) << "line " << line;
    }

    // As a default argument, __builtin_LINE() gives the caller's line, so a failure points at the
    // tap in the test and not at this helper.
    void ExpectTap(const std::string& name, const Names& sounds, const Names& haptics, int line = __builtin_LINE()) {
        Expect([&] { Tap(name); }, sounds, haptics, line);
    }

    void ExpectDrag(const std::string& from, const std::string& to, const Names& sounds, const Names& haptics,
                    int line = __builtin_LINE()) {
        Expect([&] { Drag(from, to); }, sounds, haptics, line);
    }
};

TEST_F(FeedbackInPlay, TheTutorial) {
    Start();
    for (int tap = 0; tap < 10; ++tap) ExpectTap("BoxButton", {"BoxTap"}, {"Selection"});
    ExpectTap("Tile0", {"BoxOpen"}, {"Selection"});
    for (const char* tile : {"Tile1", "Tile2"}) ExpectTap(tile, {"BoxOpen"}, {"MediumImpact"});
    ExpectDrag("Tile1", "Tile2", {"SuccessMerge"}, {"Success"});
    ExpectDrag("Tile2", "Tile3", {"WrongMerge"}, {"Failure"});
}

TEST_F(FeedbackInPlay, TheBoard) {
    Start({.board = {{0, Tires, 1}, {1, Tires, 1}, {2, Tires, 3}, {3, Body, 1, false}, {4, Body, 2}}, .boxLevel = 1});
    ExpectTap("BoxButton", {"BoxTap"}, {"Selection"});
    // The board starts with five entries, so a sixth means that the box has spawned. If none comes
    // in time, the missing BoxSpawn fails the comparison.
    const auto awaitBox = [&] { RunUntil([] { return SavedBoard().size() == 6; }, 15); };
    Expect(awaitBox, {"BoxSpawn"}, {"Selection", "LightImpact"}, __LINE__);
    ExpectTap("BoxButton", {"BoxTapNoSpace"}, {"Warning"});

    ExpectTap("Tile3", {"BoxOpen"}, {"MediumImpact"});
    // Tile0 and Tile1 match, while Tile2 has 3 where they have 1. The refused drag must leave
    // Tile0 usable for the merge after it, whose result on Tile1 then goes to the bin.
    ExpectDrag("Tile0", "Tile2", {"WrongMerge"}, {"Failure"});
    ExpectDrag("Tile0", "Tile1", {"SuccessMerge"}, {"Success"});
    ExpectDrag("Tile1", "Bin", {"ItemDeleted"}, {"HeavyImpact"});
}

TEST_F(FeedbackInPlay, TheMenusAndTheGarage) {
    Start({.coins = 100'000, .wins = 3, .boxLevel = 1, .lockedTiles = 1});
    ExpectTap("UpgradeOpenButton", {"UIHit"}, {"Selection"});
    ExpectTap("IncomeUpgrade/Buy", {"UIHit", "UpgradeSuccessful"}, {"Selection"});
    ExpectTap("UpgradePanel/Close", {"UIHit"}, {"Selection"});
    ExpectTap("Tile6", {"PopupAppear"}, {});
    Wait(0.6);
    ExpectTap("NewTile_PopUp/Close", {"UIHit"}, {"Selection"});

    Tap("GarageButton");
    WaitFor("GarageCanvas");
    EXPECT_THAT(heard.TakeNames("sound"), Contains("GarageExit"));
    Wait(0.5);
    ExpectTap("garage_yellow", {"PaintEquip"}, {});
    Tap("StickerTab");
    ExpectTap("garage_sticker2", {"DecalEquip"}, {});
    Tap("UnderlightTab");
    ExpectTap("garage_neon_blue", {"NeonEquip"}, {});
    Tap("GarageCanvas/Close");
    WaitFor("BoxButton");
    EXPECT_THAT(heard.TakeNames("sound"), Contains("GarageEnter"));
}

TEST_F(FeedbackInPlay, AWildRaceThatIsWonAndOneThatIsLost) {
    constexpr int kHillyRace = 11;
    const auto raceToTheResults = [&](int levelsAboveRival) {
        StartRace(ReadyToRace(kHillyRace, levelsAboveRival));
        // Just the sounds are cleared and returned here; the haptics stay recorded for the caller,
        // who must take them before the next race.
        heard.Take("sound");
        pilot.Weave(1);
        pilot.DriveToFinish();
        pilot.DriveUntil([] { return IsVisible("RaceWinCanvas"); });
        Wait(3);
        const Names sounds = heard.TakeNames("sound");
        return std::set(sounds.begin(), sounds.end());
    };
    std::set<std::string> won = raceToTheResults(8);
    EXPECT_THAT(won, IsSupersetOf({"Crown", "CrowdCheering", "Win", "Cup"}));
    EXPECT_THAT(heard.TakeNames("haptic"), Contains("Success"));

    std::set<std::string> lost = raceToTheResults(-3);
    EXPECT_THAT(lost, Contains("Lose"));
    EXPECT_THAT(lost, testing::Not(Contains("CrowdCheering")));
    EXPECT_THAT(heard.TakeNames("haptic"), Contains("Warning"));

    // merge() moves names out of lost, so it has to come after the checks on each race alone.
    // Either race may supply a given knock or pad.
    won.merge(lost);
    EXPECT_THAT(won, IsSupersetOf({"CarCrash", "ObstacleHit", "PlayerLanded", "SpeedPad"}));
}

}  // namespace
