#pragma once

#include <functional>

#include "content/scenes/main/MainScene.h"

namespace content::leftovers {

/// Shows a piece that nothing in the game opens.
using Opener = std::function<void()>;

// For the main scene, beside its own pieces.

Opener AddWinScreen(MainScene& scene);
Opener AddLoseScreen(MainScene& scene);
Opener AddDailyRewards(MainScene& scene);
Opener AddWhiteFlash(MainScene& scene);
Opener AddUpgradeCard(MainScene& scene);
/// With its question and its hint. The opener slides it out of the screen, or back.
Opener AddRaceButton(MainScene& scene);

// The main scene with an older piece in the place of a live one.

void BuildOldBinScene();
void BuildBinTestScene();
void BuildOldRoadScene();
void BuildOldTutorialScene();

/// A walled yard with the kart, and windows to drive through.
void BuildKartScene();

}  // namespace content::leftovers
