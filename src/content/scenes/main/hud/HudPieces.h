#pragma once

#include "content/scenes/main/MainScene.h"

namespace content {

/// The coins, skip-its, city, race ticks, gauge, and the settings and race buttons. After `AddPopUps`.
void AddHud(MainScene& scene);
/// The upgrade panel, the button that opens it, and their hints.
void AddUpgrades(MainScene& scene);

void AddSettingsScreen(MainScene& scene);
void AddTransitionScreen(MainScene& scene);
/// The older main screen, which nothing opens.
void AddTapToStartScreen(MainScene& scene);

}  // namespace content
