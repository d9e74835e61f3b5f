#pragma once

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

/// No transform or label holds a NaN or an infinity.
void CheckNumbers();

/// For the main screen, once nothing has been touched for a while: every part lies on its tile, and none is dimmed.
void CheckBoardAtRest();
/// Likewise: the car on the road and the level under it are made of the best parts on the board.
void CheckCarAtRest();

}  // namespace autoplay
