#pragma once

#include "content/widgets/Box.h"

/// Where things lie on the main screen, in screen pixels from the bottom, and what is drawn over what.
namespace content::main_layout {

/// The deck is the panel that holds the board. The road shows above it, and through its rounded corners.
inline constexpr float kDeckTop = 1010;
inline constexpr float kDeckRadius = 56;
/// Between a control and the side of the screen.
inline constexpr float kMargin = 28;
/// The controls along the top of the screen, of which the garage's button is the lowest, stay above this.
inline constexpr float kTopControlsBottom = 1554;

inline constexpr float kAttributesY = 916;
inline constexpr float kAttributesHeight = 104;

inline constexpr float kBoardY = 566;
inline constexpr Vec2 kBoardSize{1024, 576};

/// The row of the bin, the box button and the upgrade button, just clear of the advert banner.
inline constexpr float kButtonsY = 188;
inline constexpr float kButtonsHeight = 152;

/// A box in that row, in a parent that fills the screen.
constexpr widgets::Box InButtonRow(float x, float width) {
    return {.x = x, .y = kButtonsY, .width = width, .height = kButtonsHeight, .anchor = ui::anchor::BottomLeft};
}

inline constexpr widgets::Box kBin = InButtonRow(kMargin + 100, 200);
inline constexpr widgets::Box kBoxButton = InButtonRow(519, 534);
inline constexpr widgets::Box kUpgradeButton = InButtonRow(kScreenWidth - kMargin - 121, 242);

/// The sort orders of the canvases. Toasts, the loading screen and adverts lie above them all.
namespace order {
inline constexpr int RoadSigns = -10;
inline constexpr int Deck = 0;
inline constexpr int Hud = 10;
/// Over the controls, so that a dragged item is.
inline constexpr int Board = 20;
inline constexpr int BoardEffects = 25;
inline constexpr int Panels = 30;
inline constexpr int Hints = 40;
inline constexpr int PopUps = 50;
inline constexpr int Flights = 60;
inline constexpr int Settings = 70;
inline constexpr int Leaderboard = 80;
inline constexpr int Transition = 100;
}  // namespace order

}  // namespace content::main_layout
