/*
 * Makes one change to the game, ends the session in one of three ways, starts again on the same
 * files and compares what they hold with what they held before the end. Records boils both files
 * down to one string, which the test takes three times: before the act, after it and after the
 * restart. The act has to show in that string, or the last comparison would prove nothing.
 */
#include <fmt/ranges.h>

#include <functional>

#include "autoplay/Boards.h"
#include "engine/storage/Prefs.h"
#include "play/hud/HudTest.h"

namespace {

using namespace std::chrono_literals;
using engine::Prefs;
using engine::Time;

/// One tap that changes both files, and every way that a player can end the session after it.
class SessionEnd : public HudTest {
protected:
    // The trace prints these as 0, 1 and 2. A quit and a focus loss give the game a moment to save
    // what is pending. Kill alone gives none, so there the tap itself must have left both files
    // complete.
    enum class Ending { Quit, FocusLossThenKill, Kill };

    /// What the save file and the preferences hold of the board, the upgrades, tiles, looks, skip-its and bin.
    static std::string Records() {
        const auto upgrades = core::CurrentUIData();
        const auto tiles = core::CurrentTiles();
        const auto car = core::CurrentCar();
        return fmt::format("board {} | upgrades {} {} {} | tiles {} {} | paints {} | skip-its {} | bin {}/{}{}",
                           autoplay::Describe(SavedBoard()), upgrades->boxLevel, upgrades->clickMultipler,
                           upgrades->incomeMultipler, tiles->activeTile, tiles->buyedTile,
                           fmt::join(car->purchasedColorsIndex, " "), Prefs::GetInt("SkipIts_Amount"),
                           Prefs::GetInt("BinCount"), Prefs::GetInt("BinSize"),
                           Prefs::GetInt("MoreRVWatched") == 1 ? " extended" : "");
    }

    /// Starts again on the same folder, a little later.
    void End(Ending ending) {
        // Read while the old session still runs, since its calendar is the base. Ten seconds stay
        // well below the 45 that free a bin slot, so the restart alone doesn't change the bin
        // count.
        options.engine.calendarStart = Time::Calendar() + 10s;
        if (ending == Ending::Quit) {
            Quit();
        } else {
            if (ending == Ending::FocusLossThenKill) SetFocus(false);
            Kill();
        }
        Start();
    }

    void DropSpares(int count) {
        // The front of the saved board is looked up again for each drop, because the part that was
        // there has just left the board.
        for (int i = 0; i < count; ++i) Drag(autoplay::TileName(SavedBoard().front().tile), "Bin");
    }

    /// Fifteen spare engines, and the best one on tile 15.
    static Board Spares() {
        Board board{{15, Engine, 7}};
        for (int tile = 0; tile < 15; ++tile) board.push_back({tile, Engine, 4});
        return board;
    }
};

TEST_F(SessionEnd, LeavesBothFilesWithAllOfATap) {
    const struct {
        const char* tap;
        SavedGame saved;
        std::function<void()> act;
    } cases[] = {
        {"five parts into the bin", {.board = Spares(), .tiles = 16}, [&] { DropSpares(5); }},
        {"two parts into the bin, until a slot frees",
         {.board = Spares(), .tiles = 16},
         [&] {
             DropSpares(2);
             // A slot takes 45 s, so 46 is enough for one of the two and too short for both. A
             // failed assertion here leaves the lambda, not the test.
             ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("BinCount") == 1; }, 46));
         }},
        {"a skip-it for more room in the bin, after three parts",
         {.board = Spares(), .tiles = 16, .prefs = kTwoSkipIts},
         [&] {
             DropSpares(3);
             Tap("Bin");
         }},
        {"a skip-it on an upgrade",
         {.board = Car(4, 4, 4), .boxLevel = 1, .prefs = kTwoSkipIts},
         [&] {
             Open("UpgradeOpenButton");
             Tap("BoxUpgrade/SkipIt");
         }},
        {"a skip-it on a tile",
         {.wins = 2, .lockedTiles = 2, .prefs = kTwoSkipIts},
         [&] {
             Open("Tile6");
             Tap("NewTile_PopUp/SkipIt");
         }},
        {"a skip-it on a paint",
         {.wins = 3, .prefs = kTwoSkipIts},
         [&] {
             Tap("GarageButton");
             WaitFor("GarageCanvas");
             Step();
             Tap("Mint/Advert");
         }},
    };
    for (const auto& c : cases) {
        for (const Ending ending : {Ending::Quit, Ending::FocusLossThenKill, Ending::Kill}) {
            SCOPED_TRACE(fmt::format("{}, ending {}", c.tap, static_cast<int>(ending)));
            Start(c.saved);
            const std::string before = Records();
            c.act();
            const std::string after = Records();
            ASSERT_NE(after, before);
            End(ending);
            EXPECT_EQ(Records(), after);
        }
    }
}

}  // namespace
