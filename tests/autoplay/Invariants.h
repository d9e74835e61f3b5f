#pragma once

#include <cstdint>

// What must hold however the game is played. Each function throws an `Error` that says what is wrong.
namespace autoplay {

/// Coins aren't negative, the board on screen is the saved one, and only an advert stops the time.
void CheckRules();

struct Progress {
    int carLevel = 0;
    int wins = 0;
    /// Bought, but not on the board.
    int unseenTiles = 0;

    static Progress Current();
};

/// From one frame to the next nothing is lost, and nothing is had twice.
void CheckStep(const Progress& before, const Progress& after);

/// What the records hold of a race's outcome, and on its result screen before Claim, what it is.
struct RaceOutcome {
    bool isWin = false;
    int prize = 0;
    std::int64_t coins = 0;
    int wins = 0;
    int mission = 0;
    int replays = 0;
    int playedRaces = 0;
    int tiles = 0;
    int lockedTiles = 0;
    /// The most tiles that a win may grow the board to, as this session's remote values have it. A new start reads
    /// them only once its remote fetch ends, some frames in, and until then holds the default.
    int tileCap = 0;

    static RaceOutcome Current();
};

/// After a new start, once the session ended with `before` on the result screen: a race whose Claim was tapped is paid
/// and counted, once, and a win has its tile where the board may still grow; one that wasn't claimed is neither.
/// `coinsAtEnd` are the coins that the game held when it ended.
void CheckOutcome(const RaceOutcome& before, bool isClaimed, std::int64_t coinsAtEnd);

/// No transform or label holds a NaN or an infinity.
void CheckNumbers();

/// For the main screen, once nothing has been touched for a while: every part lies on its tile, and none is dimmed.
void CheckBoardAtRest();
/// Likewise: the car on the road and the level under it are made of the best parts on the board.
void CheckCarAtRest();

}  // namespace autoplay
