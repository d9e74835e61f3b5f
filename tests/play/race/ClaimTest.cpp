#include "autoplay/Invariants.h"
#include "play/race/RaceTest.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hud/RacePrize.h"
#include "race/hud/RaceWinCanvas.h"

namespace race {
namespace {

/// How a player can end a session.
enum class Ending { Quit, FocusLossThenKill, Kill };

/// When, counted from the tap on Claim or from the board's coming back.
struct Moment {
    double seconds = 0;
    bool isAfterBoard = false;
};

using Counts = autoplay::RaceOutcome;

std::string Describe(Ending ending, Moment moment) {
    constexpr const char* kEndings[] = {"a quit", "a focus loss and a kill", "a kill"};
    return fmt::format("{} {} s after {}", kEndings[static_cast<int>(ending)], moment.seconds,
                       moment.isAfterBoard ? "the board is back" : "Claim");
}

/// From the result screen, the tap on Claim and an end of the session at some moment after it, and a new start on the
/// same folder.
class AClaimedRace : public RaceTest {
protected:
    /// Races from `saved`, and returns the player's place.
    int RaceToTheResult(const SavedGame& saved) {
        Start(saved);
        const int place = pilot.Race();
        RunUntil([] { return CanTap("RaceWinCanvas/Claim"); }, 10);
        return place;
    }

    /// What the records held just before the tap, and the prize that it pays.
    std::pair<Counts, int> Claim() {
        const auto result = Find("RaceWinCanvas")->Get<RaceWinCanvas>();
        const int prize = IsPaid(result->playerFinishPosition) ? result->CalculatePrizeMoney() : 0;
        const Counts before = Counts::Current();
        Tap("RaceWinCanvas/Claim");
        return {before, prize};
    }

    void WaitUntil(Moment moment) {
        if (moment.isAfterBoard) WaitForScene("GameScene");
        Wait(moment.seconds);
    }

    /// Returns the coins that the game held at the end.
    std::int64_t EndAndStartAgain(Ending ending) {
        const std::int64_t coins = Coins();
        switch (ending) {
            case Ending::Quit: Quit(); break;
            case Ending::FocusLossThenKill:
                SetFocus(false);
                Kill();
                break;
            case Ending::Kill: Kill(); break;
        }
        Start();
        return coins;
    }

    /// Paid once, for the coins saved may be those of any moment from the tap to the end. Idle income is far less
    /// than a prize in the few seconds of a case.
    static void ExpectPaidOnce(const Counts& before, int prize, std::int64_t coinsAtEnd) {
        EXPECT_GE(Coins(), before.coins + prize);
        EXPECT_LE(Coins(), coinsAtEnd);
        EXPECT_LT(coinsAtEnd, before.coins + 2 * prize);
    }

    bool Shows(const std::string& popUp) {
        return RunUntil([&] { return IsVisible(popUp); }, 2);
    }
};

TEST_F(AClaimedRace, ComesBackPaidCountedOnceAndWithItsTileAndPopUpsWheneverTheSessionEnds) {
    constexpr Moment kMoments[] = {{0.05}, {0.2}, {0.7}, {1.3}, {0.35, true}, {0.5, true}, {10, true}};
    struct Case {
        int wins;
        Moment moment;
        Ending ending;
    };
    std::vector<Case> cases;
    for (const Moment moment : kMoments)
        for (const Ending ending : {Ending::Quit, Ending::FocusLossThenKill, Ending::Kill})
            cases.push_back({1, moment, ending});
    // The third win unlocks the garage, and the fourth asks for a rating.
    for (const int wins : {2, 3}) {
        cases.push_back({wins, {0.05}, Ending::Kill});
        cases.push_back({wins, {0.7}, Ending::Quit});
        cases.push_back({wins, {0.35, true}, Ending::Kill});
    }

    for (const auto& [wins, moment, ending] : cases) {
        SCOPED_TRACE(fmt::format("from {} wins, {}", wins, Describe(ending, moment)));
        ASSERT_EQ(RaceToTheResult(ReadyToRace(wins, 6)), 1);
        const auto [before, prize] = Claim();
        ASSERT_GT(prize, 0);
        WaitUntil(moment);
        const bool wereShown = IsVisible("TileUnlock_PopUp");
        const std::int64_t coinsAtEnd = EndAndStartAgain(ending);

        ExpectPaidOnce(before, prize, coinsAtEnd);
        const Counts after = Counts::Current();
        EXPECT_EQ(after.wins, wins + 1);
        EXPECT_EQ(after.mission, before.mission + 1);
        EXPECT_EQ(after.replays, 0);
        EXPECT_EQ(after.playedRaces, before.playedRaces + 1);
        EXPECT_EQ(after.tiles, before.tiles + 1);
        EXPECT_EQ(after.lockedTiles, before.lockedTiles + 1);
        EXPECT_TRUE(IsVisible("Tile6"));
        // A pop-up that had opened before the end doesn't come again, and one that had not comes now.
        EXPECT_EQ(Shows("TileUnlock_PopUp"), !wereShown);
        EXPECT_EQ(Shows("GarageUnlock_PopUp"), !wereShown && wins + 1 == 3);
        EXPECT_EQ(Shows("RateUs_PopUp"), !wereShown && wins + 1 == 4);
    }
}

// The soak checks what comes back at the first frame of the new start, before that start has read its remote values.
TEST_F(AClaimedRace, IsCheckedAgainstTheTileCapThatItWasWonUnder) {
    constexpr struct {
        const char* remote;
        bool isTileDue;
    } kCases[] = {
        {R"({"max_tile_amount": 1})", false},  // held to the free tiles, below the 11 shown
        {"{}", true},
    };
    TempDir remoteDir;
    options.publisher.remoteDir = remoteDir.Path();
    for (const auto& [remote, isTileDue] : kCases) {
        SCOPED_TRACE(remote);
        remoteDir.Write("remote.json", remote);
        SavedGame saved = ReadyToRace(5, 6);
        saved.lockedTiles = 5;
        ASSERT_EQ(RaceToTheResult(saved), 1);
        const Counts before = Claim().first;
        Wait(0.05);
        const std::int64_t coinsAtEnd = Coins();
        Kill();
        Launch(options, framesPerSecond);
        Step();

        EXPECT_EQ(core::CurrentTiles()->activeTile, before.tiles + isTileDue);
        EXPECT_NO_THROW(autoplay::CheckOutcome(before, true, coinsAtEnd));
        // And a board that grew past the cap, or a tile that was due and lost, is caught.
        const int wrong = isTileDue ? -1 : 1;
        core::CurrentTiles()->activeTile += wrong;
        core::CurrentTiles()->notOpenedTile += wrong;
        EXPECT_THROW(autoplay::CheckOutcome(before, true, coinsAtEnd), Error);
    }
}

TEST_F(AClaimedRace, ComesBackCountedAsALossWheneverTheSessionEnds) {
    constexpr struct {
        bool isPaid;
        Moment moment;
        Ending ending;
    } kCases[] = {
        {true, {0.05}, Ending::Kill},  {true, {0.7}, Ending::Quit},         {true, {0.7}, Ending::FocusLossThenKill},
        {false, {0.05}, Ending::Kill}, {false, {0.35, true}, Ending::Kill},
    };
    for (const auto& [isPaid, moment, ending] : kCases) {
        SCOPED_TRACE(fmt::format("{} loss, {}", isPaid ? "a paid" : "an unpaid", Describe(ending, moment)));
        SavedGame saved = ReadyToRace(2, isPaid ? -2 : -6);
        saved.patch = R"({"Level": {"ReplayAmount": 3}})";
        const int place = RaceToTheResult(saved);
        ASSERT_GT(place, 1);
        const auto [before, prize] = Claim();
        ASSERT_EQ(prize > 0, isPaid) << "place " << place;
        WaitUntil(moment);
        const std::int64_t coinsAtEnd = EndAndStartAgain(ending);

        if (isPaid) ExpectPaidOnce(before, prize, coinsAtEnd);
        const Counts after = Counts::Current();
        EXPECT_EQ(after.replays, 4);
        EXPECT_EQ(after.playedRaces, before.playedRaces + 1);
        EXPECT_EQ(after.wins, 2);
        EXPECT_EQ(after.mission, before.mission);
        EXPECT_EQ(after.tiles, before.tiles);
    }
}

}  // namespace
}  // namespace race
